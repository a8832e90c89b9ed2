// What the parts of the hint engine share: the pictures of the blink kinds and the caption
// that ends the hint chain.
#pragma once

namespace ldv {

// The caption shown when no rule of any level applies. It is not a hint on display: a click
// on the hint label only clears it.
inline constexpr const char* NoMoreHints = "No more logical hints available...";

// The picture (0 to 7) that a cell of the given blink kind shows in the given blink phase, or
// -1 for a kind that names no picture.
int Blink_Picture(int kind, bool phase);

// The picture that a cell of the given kind shows once the hint is dismissed, or -1 for a kind
// that names no picture.
int Rest_Picture(int kind);

}  // namespace ldv
