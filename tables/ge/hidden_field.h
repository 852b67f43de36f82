// Keeps a field out of every field list and display: fields the user never edits (links kept by
// the class) and stored secrets that other programs read as they are stored.
#pragma once

namespace brennic {

class TvqField;

void HideFromDisplay(TvqField& field);

}  // namespace brennic
