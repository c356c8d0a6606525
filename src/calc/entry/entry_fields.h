// The fields of a new record on the data row of the Annexing window, each
// edited again until it ends with Enter and holds a valid entry.
#pragma once
#include <cstdint>
#include <string>

#include "toolkit/input.h"

namespace vlt {

// The pin counts offered in the pin-count field, Up and Down stepping through them.
extern const int16_t kPinPresets[9];

// Letters a..z raised to capitals, blank padded or cut to width.
std::string Capitals(std::string text, size_t width);

// Each field is edited with the caller's options (see FieldOptions).
// Edits an empty field until it ends with Enter.
FieldEdit EditUntilEnter(Toolkit& tk, FieldOptions& options, int column, int row, int width);
// A number read with ParseReal from a field of `width` at `column`.
double ReadRealField(Toolkit& tk, FieldOptions& options, int column, int row, int width);
// The quantity: 0 and an empty field give 1.
int16_t ReadQuantity(Toolkit& tk, FieldOptions& options, int column, int row);
// The pin count, starting on the preset 14; barRow is the key bar with the up-down arrow.
int16_t ReadPins(Toolkit& tk, FieldOptions& options, int column, int row, int barRow);
// The manufacturer: blank unless the field was changed; F1 shows the data-entry help.
std::string ReadManufacturer(Toolkit& tk, FieldOptions& options, int column, int row);

}  // namespace vlt
