#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bake::sound {

/// The values that a number may take.
struct Range {
    double least;
    double most;
};

/// A line such as `noise band=900,300 q=2 reverse`: a keyword, then settings that are each taken once.
/// Whatever is missing, malformed or left over throws.
class Settings {
public:
    explicit Settings(const std::string& line);

    const std::string& keyword() const { return keyword_; }

    bool flag(const std::string& name);
    std::string text(const std::string& name);
    std::string text(const std::string& name, const std::string& fallback);
    double number(const std::string& name, Range range, std::optional<double> fallback = {});
    std::vector<double> numbers(const std::string& name, Range range);

    /// Complains of any setting that nobody took.
    void finish() const;

private:
    std::string keyword_;
    std::map<std::string, std::string> values_;
};

std::vector<std::string> wordsOf(const std::string& line);
std::vector<std::string> split(const std::string& text, char separator);

} // namespace bake::sound
