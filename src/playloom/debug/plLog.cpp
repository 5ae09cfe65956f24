/*
 * Runs the console from the keyboard: the back quote toggles it, Enter hands the typed line to the
 * command manager, and Up and Down bring back earlier input. Both the echoed input and the
 * command's reply go through the program log, and come back to the view by the reader set in the
 * constructor. Layout and look are kept as fields, so the commands change a field first and then
 * call Resize or UpdateDisplay to put it on screen.
 */
#include "playloom/debug/plLog.h"

#include "platform/Host.h"
#include "playloom/core/plAppLocal.h"
#include "playloom/debug/plCommandManager.h"

#include <fmt/core.h>

#include <cmath>

namespace {

constexpr double fontSize = 12;
constexpr double promptWidth = 15;
constexpr double rowPadding = 5;
constexpr int scrollStepLines = 1;

plAppLocal<std::unique_ptr<plLog>> instance;

} // namespace

platform::TextStyle plConsoleFont::style() const
{
    return {.fontName = font,
            .fontSize = fontSize,
            .color = color,
            .hAlign = platform::HAlign::left,
            .vAlign = platform::VAlign::top};
}

plLog& plLog::GetInstance()
{
    if (!*instance)
        instance->reset(new plLog);
    return **instance;
}

plLog::plLog()
{
    addLookCommands();
    // The back quote toggles the console in pressKey, so the field must not take the same key
    // press as text.
    input_.refusedCharacters = "`~\t";
    UpdateDisplay();
    // Read after UpdateDisplay has set the font, since Resize builds the log's height from this
    // value.
    lineHeight_ = log_.layout().lineHeight;
    Close();
    pl::readLog([this](std::size_t lineNumber, std::string_view text) { append(lineNumber, text); });
}

void plLog::addLookCommands()
{
    const auto grow = [this](const plCommandCall&) {
        fullScreen_ = !fullScreen_;
        Resize();
        return "fullscreen: " + pl::toText(fullScreen_);
    };
    plCommandManager::add("congrow", grow).addMan("toggles fullscreen mode for the console");

    const auto setAlpha = [this](const plCommandCall& call) {
        // A missing value counts as 0, so conalpha without one, or with 0 or NaN, leaves the look
        // alone and only reports the present opacity.
        if (const double opacity = call.get<double>("val").value_or(0); opacity != 0 && !std::isnan(opacity)) {
            look_.bgAlpha = opacity;
            UpdateDisplay();
        }
        return "con_alpha: " + pl::toText(look_.bgAlpha);
    };
    plCommandManager::add("conalpha", setAlpha)
        .addParameter("val", plCommand::Type::real)
        .addMan("Sets the background alpha for console");

    const auto setLines = [this](const plCommandCall& call) {
        if (const int lines = call.get<int>("val").value_or(0); lines != 0) {
            heightInLines_ = lines;
            Resize();
        }
        return "con_height: " + pl::toText(heightInLines_);
    };
    plCommandManager::add("conheight", setLines)
        .addParameter("val", plCommand::Type::integer)
        .addMan("Sets the height of the console when not in fullscreen");
}

void plLog::Open()
{
    visible = true;
    platform::Host::current().stage().setFocus(&input_);
    input_.setText({});
    Resize();
}

void plLog::Close()
{
    visible = false;
}

void plLog::Resize()
{
    const platform::Stage& stage = platform::Host::current().stage();
    const double stageWidth = stage.stageWidth();
    const double rowHeight = std::trunc(lineHeight_ + rowPadding);
    const double room = stage.stageHeight() - rowHeight;
    // With a line height of 14 the input row is 19 high; on a 600 high stage that leaves 581,
    // which fullscreen takes whole, while 15 lines take 210. A negative conheight or a very low
    // stage gives 0.
    const double logHeight = std::max(0.0, fullScreen_ ? room : std::min(heightInLines_ * lineHeight_, room));

    x = -stageWidth / 2;
    y = -stage.stageHeight() / 2.0;
    log_.setBox(stageWidth, logHeight);
    prompt_.setBox(promptWidth, rowHeight);
    input_.setBox(stageWidth - promptWidth, rowHeight);
    prompt_.y = input_.y = logHeight;
    input_.x = promptWidth;
}

void plLog::UpdateDisplay()
{
    for (platform::TextField* field : std::initializer_list<platform::TextField*>{&log_, &prompt_, &input_}) {
        platform::TextStyle style = look_.style();
        if (field != &log_) {
            style.wordWrap = false;
            style.vAlign = platform::VAlign::center;
        }
        field->setStyle(style);
        field->background = look_.bgColor;
        field->alpha = look_.bgAlpha;
    }
}

void plLog::pressKey(int code)
{
    namespace key = platform::key;
    if (code == key::backQuote)
        return toggle();
    if (!isOpen())
        return;

    // After a command the index is one past the end. With the entries "", a and b it is 3: Up
    // recalls b at 2, while Down wraps to the blank entry at 0, and Up from there wraps back to b.
    if (code == key::enter && !input_.text().empty())
        execute();
    else if (code == key::up && !history_.empty())
        recall(historyIndex_ > 0 ? historyIndex_ - 1 : history_.size() - 1);
    else if (code == key::down && !history_.empty())
        recall(historyIndex_ + 1 < history_.size() ? historyIndex_ + 1 : 0);
    else if (code == key::pageUp || code == key::pageDown)
        log_.scrollBy(code == key::pageUp ? -scrollStepLines : scrollStepLines);
}

void plLog::turnWheel(int lines)
{
    if (isOpen())
        log_.scrollBy(-lines);
}

void plLog::append(std::size_t lineNumber, std::string_view text)
{
    log_.appendText(fmt::format("{:7} | {}\n", lineNumber, text));
    log_.scrollToEnd();
}

void plLog::execute()
{
    const std::string line = input_.text();
    addLine("> " + line);
    addLine(plCommandManager::GetInstance().performCommand(line));

    // The blank first entry gives recall a way back to an empty input line.
    if (history_.empty())
        history_.emplace_back();
    history_.push_back(line);
    historyIndex_ = history_.size();
    input_.setText({});
}

void plLog::recall(std::size_t historyIndex)
{
    historyIndex_ = historyIndex;
    input_.setText(history_[historyIndex]);
    input_.moveCaretToEnd();
}
