/*
 * Parses a level's text line by line into a LevelSource, then checks the result as a whole. A line
 * with a colon sets a field or opens a grid, and other lines add rows to the grid that is open.
 * The checks wait until the last line has been read, so "start:" may come before "picture:". A
 * fault found on the way ends the reading with a PackError that carries the current line number.
 */
#include "tools/pack/levels/level_source.h"

#include <charconv>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "tools/pack/files.h"
#include "tools/pack/stages.h"

namespace brightmere::pack {
namespace {

// Strips carriage returns too, so files with Windows line ends read the same. Text of nothing but
// blanks gives an empty string.
std::string Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(Blanks) - first + 1));
}

// Holds the state of one reading and never resets it, so each source needs a reader of its own.
class SourceReader {
public:
    // The palette keys and the normal picture are borrowed, and must outlive the reader.
    SourceReader(const std::filesystem::path& path, std::string_view paletteKeys,
                 const KeyGrid* normalPicture)
        : fileName_(path.string()), paletteKeys_(paletteKeys), normalPicture_(normalPicture) {}

    LevelSource Read(const std::string& text) {
        std::istringstream lines(text);
        for (std::string raw; std::getline(lines, raw);) {
            ++lineNumber_;
            const std::string line = Trimmed(raw);
            // Skipped lines leave the open grid open, so blank lines and notes may stand between
            // its rows. They still count towards the line number.
            if (line.empty() || line.starts_with('#')) continue;
            // Only the first colon splits the line: "title: Day: Night" has the value "Day:
            // Night".
            if (const auto colon = line.find(':'); colon != std::string::npos) {
                ReadField(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
            } else {
                ReadRow(line);
            }
        }
        // A source without any picture has no colours and fails here as well. CheckStart can
        // therefore rely on a picture that has cells.
        if (source_.picture.Counts().size() < 2) Fail("a level needs a picture of two colours or more");
        if (source_.start) CheckStart(*source_.start);
        return source_;
    }

private:
    [[noreturn]] void Fail(std::string_view fault) const {
        throw PackError(fmt::format("{}:{}: {}", fileName_, lineNumber_, fault));
    }

    // By now the whole text has been read, so the line number is set back to the row at fault.
    // With a width of 5, cell 12 is in row index 2, reported as row 3.
    [[noreturn]] void FailAtStartCell(int cell, std::string_view fault) {
        const int row = cell / source_.picture.width;
        lineNumber_ = startRowLines_[row];
        Fail(fmt::format("row {} of the start {}", row + 1, fault));
    }

    int Number(std::string_view field, std::string_view text, int least) const {
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Comparing `end` refuses trailing text such as "12x". Empty text and numbers too large
        // for an int come back as errors.
        if (error != std::errc{} || end != text.data() + text.size() || number < least) {
            Fail(fmt::format("\"{}\" must be a whole number of {} or more", field, least));
        }
        return number;
    }

    void ReadField(const std::string& field, const std::string& value) {
        if (!fieldsSeen_.insert(field).second) Fail(fmt::format("\"{}\" is given twice", field));
        // Every field closes the open grid, so rows must follow their heading directly.
        openGrid_ = nullptr;
        if (field == "difficulty") {
            source_.difficulty = Number(field, value, 1);
        } else if (field == "seed") {
            source_.scramble.seed = Number(field, value, 0);
        } else if (field == "patch") {
            source_.scramble.patchCells = Number(field, value, 1);
        } else if (field == "keep") {
            source_.scramble.keptDetailCells = Number(field, value, 0);
        } else if (field == "picture" && value.empty()) {
            openGrid_ = &source_.picture;
        } else if (field == "picture" && value == "normal" && normalPicture_) {
            // Copied, with no grid left open, so rows below "picture: normal" are refused. Without
            // a normal picture this value falls through to the last branch and fails.
            source_.picture = *normalPicture_;
        } else if (field == "start" && value.empty()) {
            // The pointer goes into the optional's value. It stays valid because a second "start"
            // is refused above, so the value is never replaced.
            openGrid_ = &source_.start.emplace();
        } else if (field != "title") {
            // A title is accepted but not stored. Unknown fields end up here, and so do known ones
            // with an unsuitable value.
            Fail(fmt::format("\"{}: {}\" has no meaning here", field, value));
        }
    }

    void ReadRow(const std::string& row) {
        if (!openGrid_) Fail("a row must follow \"picture:\" or \"start:\"");
        const int width = static_cast<int>(row.size());
        // Must come before Height(), which divides by the width. Read() skips empty lines, so the
        // width is at least 1.
        if (openGrid_->keys.empty()) openGrid_->width = width;
        const int rowNumber = openGrid_->Height() + 1;
        if (width != openGrid_->width) {
            Fail(fmt::format("row {} is {} wide, but row 1 is {}", rowNumber, width, openGrid_->width));
        }
        for (const char key : row) {
            if (key != NoCell && paletteKeys_.find(key) == std::string_view::npos) {
                Fail(fmt::format("row {} uses '{}', which is not in the palette", rowNumber, key));
            }
        }
        openGrid_->keys += row;
        if (openGrid_ != &source_.picture) startRowLines_.push_back(lineNumber_);
    }

    void CheckStart(const KeyGrid& start) {
        const KeyGrid& picture = source_.picture;
        // Equal widths and equal sizes mean equal heights. A start without rows has size 0 and
        // fails here.
        if (start.width != picture.width || start.Size() != picture.Size()) {
            Fail(
                fmt::format("the start must be {} x {}, as the picture is", picture.width, picture.Height()));
        }
        // Once every cell holds a jewel, a colour can be short only if another has too many.
        KeyCounts freeSeats = picture.Counts();
        for (int cell = 0; cell < start.Size(); ++cell) {
            const char jewel = start.keys[cell];
            if (picture.keys[cell] == NoCell) {
                if (jewel != NoCell) FailAtStartCell(cell, "has a jewel outside the picture");
            } else if (jewel == NoCell) {
                // A colour that the picture lacks begins at 0 and fails at its first jewel. For
                // the picture "aabb" and the start "aaab", 'a' goes 2, 1, 0, -1 and fails at cell
                // 2.
                FailAtStartCell(cell, "leaves a cell without a jewel");
            } else if (--freeSeats[jewel] < 0) {
                FailAtStartCell(cell, fmt::format("has more '{}' jewels than there are cells for", jewel));
            }
        }
    }

    std::string fileName_;
    std::string_view paletteKeys_;
    const KeyGrid* normalPicture_;

    LevelSource source_;
    int lineNumber_ = 0;
    std::set<std::string> fieldsSeen_;
    KeyGrid* openGrid_ = nullptr;
    // The source line of each row of the start, by row index.
    std::vector<int> startRowLines_;
};

}  // namespace

LevelSource ReadLevelSource(const std::filesystem::path& path, std::string_view paletteKeys,
                            const KeyGrid* normalPicture) {
    return SourceReader(path, paletteKeys, normalPicture).Read(ReadFile(path));
}

}  // namespace brightmere::pack
