#pragma once

#include "platform/display/Container.h"
#include "platform/display/InputField.h"
#include "playloom/debug/Log.h"

/// The look of the console.
struct plConsoleFont {
    double bgAlpha = 0.8;
    platform::Color color = 0xDDDDDD;
    platform::Color bgColor = 0x000000;
    std::string font = "Courier New";

    platform::TextStyle style() const;
};

/// The console's view: the numbered log above a prompt and an input line. It belongs on a layer whose origin is the
/// middle of the stage.
class plLog : public platform::Container {
public:
    /// Made on first request; it shows the lines logged from then on.
    static plLog& GetInstance();
    static void addLine(std::string_view text) { pl::addLogLine(text); }

    void Open();
    void Close();
    void toggle() { isOpen() ? Close() : Open(); }
    bool isOpen() const { return visible; }

    void Resize();
    void UpdateDisplay();

    void pressKey(int code);
    void turnWheel(int lines);

    const platform::TextField& logField() const { return log_; }
    const platform::InputField& inputField() const { return input_; }

private:
    plLog();

    void addLookCommands();
    void append(std::size_t lineNumber, std::string_view text);
    void execute();
    void recall(std::size_t historyIndex);

    platform::TextField& log_ = createChild<platform::SelectableField>(0, 0);
    platform::TextField& prompt_ = createChild<platform::TextField>("> ");
    platform::InputField& input_ = createChild<platform::InputField>(0, 0);
    plConsoleFont look_;
    double lineHeight_ = 0;
    int heightInLines_ = 15;
    bool fullScreen_ = false;
    /// Empty, or an empty entry followed by every input so far.
    std::vector<std::string> history_;
    std::size_t historyIndex_ = 0;
};
