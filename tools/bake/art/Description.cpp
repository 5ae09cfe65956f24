/*
 * Turns an indented text file into a tree of lines in two stages. The first reads raw lines and
 * nests them by indentation. The second walks that tree, puts in variables, splits each line into
 * keyword, words and options, and carries out `define`, `include` and `for`. Bodies stay raw until
 * they are used, so one body can give different lines on each turn or call. Defines are shared
 * through one expander, included files among them, while variables are handed down and end with
 * their block.
 */
#include "art/Description.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace bake {
namespace {

// Plain indentation uses up levels too, since expandLine calls expand for a line's children even
// if it has none.
constexpr int maxNesting = 64;

using Variables = std::map<std::string, std::string>;

/// A line as written, before anything is put in for its variables.
struct RawLine {
    std::string text;
    fs::path file;
    int number = 0;
    std::size_t indent = 0;
    std::vector<RawLine> children;
};

// A `//` between quotation marks is kept, so `from="a//b"` stays whole.
std::string_view withoutComment(std::string_view text)
{
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        quoted ^= text[i] == '"';
        if (!quoted && text.substr(i).starts_with("//"))
            return text.substr(0, i);
    }
    return text;
}

// Nests each line under the nearest earlier one that is indented less. Indents 0, 4, 8, 4 give a
// line with two children, the first of which has a child itself.
std::vector<RawLine> readRawLines(const fs::path& file)
{
    std::vector<RawLine> top;
    std::istringstream stream(readFile(file));
    // The line that the next written one continues, or null. The pointer stays valid because
    // nothing is added to the tree while it is set.
    RawLine* continued = nullptr;
    int number = 0;
    for (std::string written; std::getline(stream, written);) {
        ++number;
        const std::string_view text = trim(withoutComment(written));
        if (text.empty())
            continue;
        RawLine* line = continued;
        if (!line) {
            const std::size_t indent = written.find_first_not_of(blanks);
            auto* siblings = &top;
            while (!siblings->empty() && siblings->back().indent < indent)
                siblings = &siblings->back().children;
            line = &siblings->emplace_back(RawLine{.file = file, .number = number, .indent = indent});
        }
        line->text += text;
        // The comment is already cut off, so one may follow the backslash. The backslash becomes a
        // blank, which keeps the words on either side of the break apart.
        continued = text.ends_with('\\') ? line : nullptr;
        if (continued)
            line->text.back() = ' ';
    }
    return top;
}

// Expects the text to begin with a bracket and returns the index of its partner: 6 for `(1+(2))x`.
// Round and curly brackets share one count.
std::size_t closingBracket(std::string_view text)
{
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == '(' || text[i] == '{') - (text[i] == ')' || text[i] == '}');
        if (depth == 0)
            return i;
    }
    fail("a bracket is not closed");
}

// Works from left to right, and a value put in is not searched for further dollars. With n as 3,
// `$($n*2)` hands `3*2` to calculate, whose result is written with six significant digits at most.
std::string substitute(std::string_view text, const Variables& variables)
{
    const auto valueOf = [&](std::string_view name) {
        const auto found = variables.find(std::string(name));
        if (found == variables.end())
            fail("there is no variable '${}'", name);
        return found->second;
    };
    std::string result;
    for (std::size_t dollar; (dollar = text.find('$')) != text.npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('(') || text.starts_with('{')) {
            const std::string_view inside = text.substr(1, closingBracket(text) - 1);
            result += text[0] == '{' ? valueOf(inside) : fmt::format("{:g}", calculate(substitute(inside, variables)));
            text.remove_prefix(inside.size() + 2);
        } else {
            // A bare name runs up to the first character that is no letter, digit or underscore,
            // so `${a}b` needs its brackets.
            const auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
            result += valueOf({text.begin(), end});
            text = {end, text.end()};
        }
    }
    return result += text;
}

void splitInto(Line& line, const std::string& text)
{
    if (text.starts_with('<')) {
        line.keyword = "<";
        line.words = {text};
        return;
    }
    // Quotation marks are dropped from the token, and `equals` is an index into what remains.
    // `label="a = b"` gives the option label with the value `a = b`, while `"a=b"` stays a word,
    // as its sign is quoted. Variables are already put in, so an unquoted value with blanks falls
    // into several words.
    for (std::size_t i = 0; (i = text.find_first_not_of(blanks, i)) != text.npos;) {
        std::string token;
        std::size_t equals = token.npos;
        bool quoted = false;
        for (; i < text.size() && (quoted || blanks.find(text[i]) == blanks.npos); ++i) {
            if (text[i] == '=' && !quoted && equals == token.npos)
                equals = token.size();
            if (text[i] == '"')
                quoted = !quoted;
            else
                token += text[i];
        }
        if (quoted)
            fail("a quotation is not closed");
        if (line.keyword.empty())
            line.keyword = token;
        else if (equals == token.npos)
            line.words.push_back(token);
        else
            line.options.emplace_back(token.substr(0, equals), token.substr(equals + 1));
    }
}

class Expander {
public:
    explicit Expander(fs::path artRoot) : artRoot_(std::move(artRoot)) {}

    std::vector<Line> expand(const std::vector<RawLine>& rawLines, const Variables& variables)
    {
        if (++nesting_ > maxNesting)
            fail("defines or includes go round in a circle");
        std::vector<Line> lines;
        for (const RawLine& raw : rawLines) {
            const Line place{.file = raw.file, .number = raw.number};
            std::ranges::move(atLine(place, [&] { return expandLine(place, raw, variables); }),
                              std::back_inserter(lines));
        }
        --nesting_;
        return lines;
    }

private:
    struct Define {
        std::vector<std::string> parameters;
        std::vector<RawLine> body;
    };

    std::vector<Line> expandLine(Line line, const RawLine& raw, const Variables& variables)
    {
        splitInto(line, substitute(raw.text, variables));
        if (line.keyword == "define") {
            const std::string& name = line.name();
            // The body is stored raw and no line is returned. A later define of the same name
            // replaces this one.
            defines_[name] = {{line.words.begin() + 1, line.words.end()}, raw.children};
            return {};
        }
        if (line.keyword == "include")
            return include(line);
        if (line.keyword == "for")
            return repeat(line, raw.children, variables);

        // Children see the variables of this line, not the parameters of the define it may call.
        line.children = expand(raw.children, variables);
        // The define is copied because its body may define the same name again, which would
        // replace the lines being walked.
        if (const auto define = defines_.find(line.keyword); define != defines_.end())
            return call(Define(define->second), line, variables);
        return {std::move(line)};
    }

    // Looks beside the file in which the line was written, then in the art root. The included file
    // starts without variables, but its defines stay known afterwards.
    std::vector<Line> include(const Line& line)
    {
        const std::string name = line.name() + (line.name().ends_with(".art") ? "" : ".art");
        const fs::path beside = line.file.parent_path() / name;
        auto lines = expand(readRawLines((fs::exists(beside) ? beside : artRoot_ / name).lexically_normal()), {});
        std::erase_if(lines, [](const Line& included) { return included.keyword == "atlas"; });
        return lines;
    }

    std::vector<Line> repeat(const Line& line, const std::vector<RawLine>& body, Variables variables)
    {
        // In `for x y in 1 2 3 4`, names is 2 and the rows start at words 3 and 5. Testing names
        // for 0 first avoids a division by zero. No values after `in` means no lines.
        const std::size_t names = std::ranges::find(line.words, "in") - line.words.begin();
        if (names == 0 || names == line.words.size() || (line.words.size() - names - 1) % names != 0)
            fail("'for' needs variables, 'in', and a whole number of rows of values");
        std::vector<Line> lines;
        for (std::size_t row = names + 1; row < line.words.size(); row += names) {
            for (std::size_t i = 0; i < names; ++i)
                variables[line.words[i]] = line.words[row + i];
            std::ranges::move(expand(body, variables), std::back_inserter(lines));
        }
        return lines;
    }

    // The body also sees the caller's variables; the parameters are set over them in this copy.
    std::vector<Line> call(const Define& define, const Line& line, Variables variables)
    {
        if (line.words.size() != define.parameters.size())
            fail("'{}' takes {} values, not {}", line.keyword, define.parameters.size(), line.words.size());
        for (std::size_t i = 0; i < line.words.size(); ++i)
            variables[define.parameters[i]] = line.words[i];
        auto lines = expand(define.body, variables);
        for (Line& made : lines) {
            // Options of the call go last, and Line::option searches from the end, so they win
            // over those in the body. If the body made several lines, each gets the options and a
            // copy of the children.
            made.options.insert(made.options.end(), line.options.begin(), line.options.end());
            made.children.insert(made.children.end(), line.children.begin(), line.children.end());
        }
        return lines;
    }

    fs::path artRoot_;
    std::map<std::string, Define> defines_;
    int nesting_ = 0;
};

} // namespace

std::string Line::where() const
{
    return fmt::format("{}:{}", file.string(), number);
}

bool Line::has(std::string_view word) const
{
    return std::ranges::find(words, word) != words.end();
}

const std::string& Line::name() const
{
    if (words.empty())
        throw SourceError(where(), fmt::format("'{}' needs a name", keyword));
    return words.front();
}

std::optional<std::string> Line::option(std::string_view name) const
{
    const auto found = std::find_if(options.rbegin(), options.rend(), [&](auto& o) { return o.first == name; });
    return found == options.rend() ? std::nullopt : std::optional(found->second);
}

std::string Line::summary() const
{
    // Braces around the children keep a line with a child apart from two lines in a row.
    std::string text = fmt::format("{}\t{}", keyword, fmt::join(words, "\t"));
    for (const auto& [name, value] : options)
        text += fmt::format("\t{}={}", name, value);
    text += "{\n";
    for (const Line& child : children)
        text += child.summary();
    return text + "}\n";
}

std::vector<Line> readDescription(const fs::path& file, const fs::path& artRoot)
{
    return Expander(artRoot).expand(readRawLines(file), {});
}

} // namespace bake
