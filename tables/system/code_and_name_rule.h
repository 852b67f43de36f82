// The validation that the shared registers have in common: a code, then a name (or either of
// two names) must be filled in; a field of only blanks counts as empty. Every failure is
// attributed to the first failing field and all are raised together.
#pragma once

#include <cstdint>

#include "db/table/table.h"

namespace brennic {

struct CodeAndNameRule {
  const char16_t* codeField;
  const char16_t* codeMessage;
  int32_t codeMessageId;
  // The name is missing only when every named field is empty; the second may be null, and both
  // are for a list of bare codes.
  const char16_t* nameFields[2];
  const char16_t* nameMessage;
  int32_t nameMessageId;
};

void ValidateCodeAndName(TvqTable& table, const CodeAndNameRule& rule);

// The rule of each register.
inline constexpr CodeAndNameRule kCountryRule = {
    u"ISO2", u"Slá verður inn ISO2.", 3006661, {u"LocalName", u"EnglishName"},
    u"Slá verður inn nafn", 3037465};
inline constexpr CodeAndNameRule kCountyRule = {
    u"Code", u"Slá verður inn númer sveitarfélags.", 3006714, {u"Name", nullptr},
    u"Slá verður inn nafn", 3037469};
inline constexpr CodeAndNameRule kBankRule = {
    u"Code", u"Slá verður inn númer bankaútibús.", 3006713, {u"Name", nullptr},
    u"Slá verður inn nafn", 3037470};
inline constexpr CodeAndNameRule kSyslurRule = {
    u"Code", u"Slá verður inn númer sýslu.", 3006748, {u"Name", nullptr},
    u"Slá verður inn nafn", 3037476};
inline constexpr CodeAndNameRule kTaxAuthoritiesRule = {
    u"Code", u"Slá verður inn númer skattstofu.", 3006715, {u"Name", nullptr},
    u"Slá verður inn nafn", 3037477};
inline constexpr CodeAndNameRule kTaxCollectorsRule = {
    u"Code", u"Slá verður inn númer innheimtuembættis.", 3006746, {u"Name", nullptr},
    u"Slá verður inn nafn", 3037478};
inline constexpr CodeAndNameRule kPostCodesRule = {
    u"PostCode", u"Slá verður inn póstnúmer.", 3006660, {u"City", nullptr},
    u"Slá verður inn stað", 3037479};

}  // namespace brennic
