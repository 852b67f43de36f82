// Installs the shared vocabulary into the kernel's value-list interface (db/enum_values.h), so
// that EnumValueText, EnumValueCount and EnumValueOfText answer from every value list. The
// program does it once at start, before other threads run; so do the tests that need texts.
#pragma once

namespace brennic {

void InstallVocabulary();

}  // namespace brennic
