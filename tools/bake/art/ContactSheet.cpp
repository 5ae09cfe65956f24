/*
 * Renders chosen frames and sets them out on one page, with captions and anchor marks.
 * chooseStrips() groups frames by the line they come from, renderStrips() fills in their pictures
 * in parallel, and then each strip is checked for notes and added to the Page. Captions, cell
 * sizes and notes depend on every strip having at least one frame and all its pictures. The Page
 * collects cells and markup while its extent grows, and makes the image only in print().
 */
#include "art/ContactSheet.h"

#include "art/Composer.h"
#include "common/Parallel.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int gap = 6;
constexpr int captionHeight = 16;
constexpr int letterWidth = 7;
constexpr int solidAlpha = 128;

/// A still, or the frames of one animation.
struct Strip {
    // Borrowed from the caller's vector, which must outlive the strip.
    const Atlas* atlas;
    std::vector<Frame> frames;
    // Matches `frames` index by index, once renderStrips() has run.
    std::vector<Picture> pictures;

    std::string caption() const
    {
        const Frame& first = frames.front();
        return first.animated ? fmt::format("{} {}", atlas->id(), first.line->name()) : first.name;
    }

    /// What any of its frames covers, and the anchor unless that is merely the corner.
    Rect extent() const
    {
        const Picture& first = pictures.front();
        // One area serves the whole strip, so that every cell is cropped alike and movement
        // between frames stays visible.
        Rect area;
        for (const Picture& picture : pictures)
            area = area.joined(picture.image.inkBounds());
        if (first.anchor == Point() && !area.empty())
            return area;
        // An anchor outside the image is moved to its nearest pixel, which keeps the area within
        // the image. A strip without ink still gets an area of one pixel.
        const int x = std::clamp(int(first.anchor.real()), 0, first.image.width() - 1);
        const int y = std::clamp(int(first.anchor.imag()), 0, first.image.height() - 1);
        return area.joined({x, y, 1, 1});
    }
};

std::vector<Strip> chooseStrips(const std::vector<Atlas>& atlases, const SheetOptions& options)
{
    std::vector<Strip> strips;
    for (const Atlas& atlas : atlases) {
        int index = 0;
        for (const Frame& frame : atlas.frames()) {
            if (!matchesAny(frame.name, options.only))
                continue;
            // Compares with the last strip only, so the frames of a line must follow one another.
            if (strips.empty() || strips.back().frames.front().line != frame.line) {
                strips.push_back({&atlas});
                index = 0;
            }
            // The count restarts with each strip, so its first frame is always kept and no strip
            // is left empty. With every=3, frames 0, 3 and 6 remain.
            if (index++ % options.every == 0)
                strips.back().frames.push_back(frame);
        }
    }
    if (strips.empty())
        fail("no frame is called that");
    return strips;
}

void renderStrips(std::vector<Strip>& strips, Drawings& drawings, double scale)
{
    // One flat list lets the frames of a long animation spread over the threads.
    std::vector<std::pair<Strip*, std::size_t>> jobs;
    for (Strip& strip : strips) {
        // Sized before the jobs start: each then writes to a slot of its own and no vector grows
        // meanwhile.
        strip.pictures.resize(strip.frames.size());
        for (std::size_t i = 0; i < strip.frames.size(); ++i)
            jobs.emplace_back(&strip, i);
    }
    inParallel(jobs.size(), [&](std::size_t job) {
        const auto [strip, i] = jobs[job];
        strip->pictures[i] = renderFrame(*strip->atlas, strip->frames[i], drawings, scale);
    });
}

void takeNotes(const Strip& strip, std::vector<std::string>& notes)
{
    // Sets, so that a fault repeated in many frames is noted once.
    std::set<std::string> absentJoints, edges;
    for (const Picture& picture : strip.pictures) {
        absentJoints.insert(picture.absentJoints.begin(), picture.absentJoints.end());
        const Rect ink = picture.image.inkBounds(solidAlpha);
        for (const auto& [edge, room] : {std::pair{"left", ink.x},
                                         {"top", ink.y},
                                         {"right", picture.image.width() - ink.x - ink.width},
                                         {"bottom", picture.image.height() - ink.y - ink.height}})
            if (room == 0 && !ink.empty() && strip.frames.front().animated)
                edges.insert(edge);
    }
    if (!edges.empty())
        notes.push_back(fmt::format("{}: touches the frame at the {}", strip.caption(), fmt::join(edges, ", ")));
    if (!absentJoints.empty())
        notes.push_back(fmt::format("{}: has no joint {}", strip.caption(), fmt::join(absentJoints, ", ")));
}

/// Sets strips like words on a page; one that is too long for a row goes on in the next.
class Page {
public:
    explicit Page(int width) : width_(width) {}

    void add(const Strip& strip)
    {
        const Rect area = strip.extent();
        const int captionWidth = int(strip.caption().size()) * letterWidth;
        // Moves to a new row if the strip does not fit in the rest of this one. A strip longer
        // than a full row then breaks between cells in the loop below.
        makeRoom(std::max(captionWidth, int(strip.pictures.size()) * (area.width + gap)));
        marks_ +=
            fmt::format(R"(<text x="{}" y="{}">{}</text>)", x_, y_ + captionHeight - 4, escapeXml(strip.caption()));
        const int captionEnd = x_ + captionWidth;
        for (const Picture& picture : strip.pictures) {
            makeRoom(area.width);
            addCell(picture, area);
        }
        // A lone picture may be narrower than its caption, so the next strip has to start beyond
        // the caption.
        if (strip.pictures.size() == 1)
            x_ = std::max(x_, captionEnd);
        x_ += 2 * gap;
        right_ = std::max(right_, x_);
    }

    Image print(const std::string& paper) const
    {
        // Known only when all strips are added. The width is right_ and not width_, because a
        // single wide cell may reach past the page.
        const int height = bottom_ + gap;
        if (std::max(right_, height) > Image::maxSide)
            fail("the contact sheet would be too large; try --scale, --every or --only");
        const auto layer = [&](const std::string& shapes) {
            return Image::fromSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" )"
                                              R"(font-family="Cabin" font-size="13">{}</svg>)",
                                              right_, height, shapes),
                                  right_, height);
        };
        // Painted from the bottom up: paper and guides, then the pictures, then captions and
        // anchors, which no picture can hide.
        Image page = layer(fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>{})", escapeXml(paper), guides_));
        for (const auto& [image, left, top] : cells_)
            page.overlay(image, left, top);
        page.overlay(layer(marks_), 0, 0);
        return page;
    }

private:
    struct Cell {
        Image image;
        int left, top;
    };

    void makeRoom(int width)
    {
        // At the start of a row nothing is gained by another break, so an item wider than the page
        // stays there instead of leaving an empty row.
        if (x_ > gap && x_ + width > width_) {
            x_ = gap;
            y_ = bottom_ + gap;
        }
    }

    void addCell(const Picture& picture, const Rect& area)
    {
        const int top = y_ + captionHeight;
        // From picture to page coordinates, less what cropping removes. An anchor at (50, 80) with
        // an area from (20, 30), placed at (6, 16), lands on (36, 66).
        const Point anchor = picture.anchor + Point(x_ - area.x, top - area.y);
        guides_ += fmt::format(R"(<path fill="#fff3" d="M{0} {1}h{2}v{3}h-{2}z"/>)", x_, top, area.width, area.height);
        // An anchor outside its cell is not marked, as it would seem to belong to a neighbour.
        if (anchor.real() >= x_ && anchor.real() <= x_ + area.width + 1 && anchor.imag() >= top &&
            anchor.imag() <= top + area.height + 1) {
            // Runs on across the gap, so that the ground lines of neighbouring cells join up.
            guides_ += fmt::format(R"(<path stroke="#0005" d="M{} {}h{}"/>)", x_, anchor.imag(), area.width + gap);
            marks_ += fmt::format(R"(<path stroke="#f0c" d="M{} {}m-4 0h8m-4-4v8"/>)", anchor.real(), anchor.imag());
        }
        cells_.push_back({picture.image.cropped(area), x_, top});
        x_ += area.width + gap;
        right_ = std::max(right_, x_);
        bottom_ = std::max(bottom_, top + area.height);
    }

    int width_;
    int x_ = gap, y_ = 0, right_ = 0, bottom_ = 0;
    std::vector<Cell> cells_;
    std::string guides_, marks_;
};

} // namespace

ContactSheet makeContactSheet(const std::vector<Atlas>& atlases, const fs::path& artRoot, const SheetOptions& options)
{
    // Shared by all the rendering jobs, which use it at the same time.
    Drawings drawings(artRoot);
    auto strips = chooseStrips(atlases, options);
    renderStrips(strips, drawings, options.scale);

    ContactSheet sheet;
    Page page(options.width);
    for (const Strip& strip : strips) {
        takeNotes(strip, sheet.notes);
        page.add(strip);
    }
    sheet.image = page.print(options.paper);
    return sheet;
}

} // namespace bake
