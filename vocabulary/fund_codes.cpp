#include "vocabulary/fund_codes.h"

#include <array>

#include "foundation/icelandic_collation.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

using enum TComboBox_PrFundSALTypeType;

// Persistent: the letters are stored in dues lines. One per kind, by ordinal.
constexpr std::array<char16_t, EnumeratedTypeTraits<TComboBox_PrFundSALTypeType>::kValueCount>
    kLetters = {u'!', u'F', u'E', u'H', u'O', u'S', u'V', u'W', u'G', u'T', u'N', u'M', u'K',
                u'A', u'D', u'R', u'D', u'M', u'A', u'B', u'C', u'L', u'X', u'B', u'J', u'Z'};

struct FundName {
  const char16_t* name;  // as stored: without Icelandic letters
  TComboBox_PrFundSALTypeType fundType;
};

// Tried in this order.
constexpr FundName kFundNames[] = {
    {u"Felagsgjald", _cbPrFelagsgjald},
    {u"Orlofsheimilasjodur", _cbPrOrlofsheimilasjodur},
    {u"Starfsmenntunarsjodur", _cbPrEndurmenntunarsjodur},
    {u"Sjukrasjodur", _cbPrSjukrasjodur},
    {u"Visindasjodur", _cbPrVisindasjodur},
    {u"Fjolskyldusjodur", _cbPrFjolskyldusjodur},
    {u"Styrktarsjodur", _cbPrStyrktarsjodur},
    {u"Samflotssjodur", _cbPrSamflotssjodur},
};

}  // namespace

void FundTypeLetterCode(TComboBox_PrFundSALTypeType fundType, String& text) {
  text.clear();
  const size_t ordinal = static_cast<uint8_t>(fundType);
  if (ordinal < kLetters.size()) text.assign(1, kLetters[ordinal]);
}

void FundTypeLetter(int32_t fundType, String& text) {
  FundTypeLetterCode(static_cast<TComboBox_PrFundSALTypeType>(fundType & 0xFF), text);
}

TComboBox_PrFundSALTypeType FundTypeOfName(const String& name) {
  for (const FundName& fund : kFundNames)
    if (CompareTextIcelandic(name, fund.name) == 0) return fund.fundType;
  return _cbPrUnknown;
}

}  // namespace brennic
