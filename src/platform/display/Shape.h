#pragma once

#include "platform/display/Container.h"
#include "platform/display/RasterCache.h"

#include <array>
#include <variant>

namespace platform {

struct Fill {
    Color color = 0xFFFFFF;
    double alpha = 1;
    std::optional<Color> outline; ///< One unit wide.
};

struct DropShadow {
    Point offset{0, 1};
    double blur = 2;
    Color color = 0;
    double alpha = 1;
};

/// A container with a picture of filled figures under its children. It takes input exactly where a figure is, however
/// transparent.
class Shape : public Container {
public:
    void addRect(const Rect& rect, const Fill& fill = {});

    /// `cornerSize` is the diameter of the rounding.
    void addRoundedRect(const Rect& rect, double cornerSize, const Fill& fill = {});
    void addCircle(Point centre, double radius, const Fill& fill = {});
    void addTriangle(Point a, Point b, Point c, const Fill& fill = {});
    void clear();

    /// The figures cast it. It does not count towards the size.
    void setDropShadow(std::optional<DropShadow> shadow);

protected:
    void measure(Extent& extent, const Matrix& matrix) const override;
    void paint(Renderer& renderer, const DrawState& state) override;
    DisplayObject* pick(Point local) override;

private:
    struct Box {
        Rect rect;
        double radius;
    };
    using Triangle = std::array<Point, 3>;

    struct Figure {
        std::variant<Box, Triangle> form;
        Fill fill;

        Rect bounds() const;

        /// Distance to the edge, negative inside.
        double distance(Point point) const;
    };

    void add(const Figure& figure);
    Rgba colorAt(Point point, double scale) const;

    std::vector<Figure> figures_;
    std::optional<DropShadow> shadow_;
    RasterCache raster_;
};

} // namespace platform
