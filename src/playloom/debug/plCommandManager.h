#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// What a console command was called with.
struct plCommandCall {
    using Handler = std::function<std::string(const plCommandCall&)>;
    using Value = std::variant<std::string, double, int>;

    /// Nothing for a parameter that was not given.
    template <class T>
    std::optional<T> get(const std::string& parameter) const
    {
        const auto field = fields.find(parameter);
        return field == fields.end() ? std::nullopt : std::optional(std::get<T>(field->second));
    }

    std::string command;
    Handler func;
    /// The declared parameters by name, and every further word as "p" followed by its position.
    std::map<std::string, Value> fields;
};

/// One command of the console. Its handler answers with a line, or with nothing.
class plCommand {
public:
    enum class Type { text, real, integer };

    explicit plCommand(plCommandCall::Handler handler) : handler_(std::move(handler)) {}

    plCommand& addParameter(std::string name, Type type);
    plCommand& addMan(std::string line);

private:
    friend class plCommandManager;

    struct Parameter {
        std::string name;
        Type type;
    };

    plCommandCall::Handler handler_;
    std::vector<Parameter> parameters_;
    std::vector<std::string> manual_;
};

/// The console's commands, and the reader of a typed line.
class plCommandManager {
public:
    /// Made on first request, with the commands `man`, `help`, `list` and `quit`.
    static plCommandManager& GetInstance();

    /// When the name is taken, that is logged and the command that holds it is returned.
    static plCommand& add(const std::string& name, plCommandCall::Handler handler);

    bool hasCommand(const std::string& name) const { return commands_.contains(name); }
    std::string performCommand(std::string_view line) const;

    /// Logs the commands that begin with `prefix`, and returns it.
    std::string tabComplete(const std::string& prefix) const;

private:
    void addOwnCommands();
    std::string man(const plCommandCall& call) const;
    std::string list() const;

    std::map<std::string, plCommand> commands_;
};
