#pragma once

#include "gui/warRoom/WarRoomWidget.h"

/// A row of an info pane: a label, and bars that fill in a hundred steps.
class InfoRow : public WarRoomWidget {
    PL_DECLARE_CLASS(InfoRow, WarRoomWidget);

public:
    void setup(std::string_view words) { label_->setText(words); }

protected:
    void buildLabel(double width);
    lmGpuTextNode& figure(std::string_view words, double x, double width, bool alignRight);
    lmGpuAnimatedSpriteNode& bar(std::string_view frames);
    static void fill(lmGpuAnimatedSpriteNode& bar, double value, double max);

private:
    lmGpuTextNode* label_ = nullptr;
};

/// One figure of a fortress or a squad, with a bar that compares it to the best there is.
class InfoStatBar : public InfoRow {
    PL_DECLARE_CLASS(InfoStatBar, InfoRow);

public:
    void changeNumber(double value, double max, std::string_view suffix = {});
    /// `shift` moves the figure and the bar further to the right of the label.
    void place(double x, double y, double shift = 0);

private:
    void onCreate() override;

    lmGpuTextNode* value_ = nullptr;
    lmGpuAnimatedSpriteNode* bar_ = nullptr;
};

/// The band of the field that a squad can reach.
class RangeBarMinMax : public InfoRow {
    PL_DECLARE_CLASS(RangeBarMinMax, InfoRow);

public:
    void changeNumber(int near, int far, int max);
    void place(double x, double y) { root().at(x, y); }

private:
    void onCreate() override;

    lmGpuAnimatedSpriteNode* nearBar_ = nullptr;
    /// Covers the near bar up to where the band begins.
    lmGpuAnimatedSpriteNode* farBar_ = nullptr;
};
