// Where a line of text may end: after a space or a hyphen, and between Japanese characters wherever that
// leaves no punctuation stranded. Korean breaks at its spaces, as the Latin script does.
#pragma once

namespace brightmere {

/// A space that takes no room at the end of a line.
bool IsBreakingSpace(char32_t code);
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace brightmere
