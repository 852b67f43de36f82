// The captions of dimension 3 and the tests of a dimension value, alone and against a ledger
// account.
#include "companydb/company_rows.h"
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// Chooses captions for dimension 3 and answers whether dimension values exist and may be used on a
// ledger account. Whether dimension 3 holds fund codes decides both its captions and the table in
// which its values are sought. The account tests go from the cheap switches to the table lookups,
// and then read fields from the rows on which those lookups left the shared tables.
struct CaptionText {
  const char16_t* text;
  int32_t id;
};

// Fund-code captions, then the ordinary ones; each plural, then singular.
String Dim3Text(bool fundCode, bool isLowerCase, bool isPlural, const CaptionText (&texts)[4]) {
  // The first two entries are for fund codes and the last two for the ordinary captions. An
  // ordinary singular gives 2 + 1 = 3, a fund-code plural 0 + 0 = 0.
  const CaptionText& chosen = texts[(fundCode ? 0 : 2) + (isPlural ? 0 : 1)];
  const String caption = FormatCatalogMessage(chosen.text, {}, chosen.id);
  return isLowerCase ? LowerCase(caption) : caption;
}

constexpr CaptionText kDim3Captions[4] = {{u"Sjóðir", 3024162},
                                          {u"Sjóður", 3024163},
                                          {u"Viðfangsefni", 3024164},
                                          {u"Viðfangsefni", 3024165}};
constexpr CaptionText kDim3NameCaptions[4] = {{u"Heiti sjóða", 3037480},
                                              {u"Heiti sjóðs", 3037481},
                                              {u"Heiti viðfangsefna", 3037482},
                                              {u"Heiti viðfangsefnis", 3037483}};

}  // namespace

String TvqDefaultDatabase::Dim3Caption(bool isLowerCase, bool isPlural) {
  return Dim3Text(Dim3isFundcode(), isLowerCase, isPlural, kDim3Captions);
}

String TvqDefaultDatabase::Dim3NameCaption(bool isLowerCase, bool isPlural) {
  return Dim3Text(Dim3isFundcode(), isLowerCase, isPlural, kDim3NameCaptions);
}

// With no dimension chosen, every number passes, even an empty one. A type outside the listed
// cases gives false.
bool TvqDefaultDatabase::DimExists(TComboBox_DimensionType dim, const String& number) {
  switch (dim) {
    case TComboBox_DimensionType::_cbNoDimensions:
      return true;
    case TComboBox_DimensionType::_cbDim1:
      return Dim1Exists(number, false);
    case TComboBox_DimensionType::_cbDim2:
      return Dim2Exists(number, false);
    case TComboBox_DimensionType::_cbDim3:
      return Dim3isFundcode() ? ORFundExists(number, false) : Dim3Exists(number, false);
  }
  return false;
}

// Picks the dimension for an account: the linked one if there is exactly one link, otherwise the
// account's own Dim1 if filled in, otherwise dimIfNoDim.
String TvqDefaultDatabase::GLDimAccount(const String& account, const String& dimIfNoDim) {
  String result = dimIfNoDim;
  // AccountExists also serves to place the account table, from which Dim1 is read further down.
  if (!Dim1Visible() || !AccountExists(account, false)) return result;
  TvqTable& links = tables::GLDimAccountTable(*this);
  links.SetIndexNumber(2);
  WithinRange(links, {Variant::Str(account)}, [&] {
    links.First();
    if (!links.Eof()) {
      // Taken before Next, which moves off the row. If Next then reaches the end, this was the
      // only link; with two or more links none is preferred.
      const String onlyDim = lookups::FieldText(links, u"Dim");
      links.Next();
      if (links.Eof()) {
        result = onlyDim;
        // Leaves only the lambda, so WithinRange still finishes its own work.
        return;
      }
    }
    const String accountDim = lookups::FieldText(tables::GLAccountTable(*this), u"Dim1");
    if (!accountDim.empty()) result = accountDim;
  });
  return result;
}

bool TvqDefaultDatabase::GLCanBookDim1OnAccount(const String& dim, const String& account,
                                                bool /*raiseIfNot*/) {
  if (!Dim1Visible()) return false;
  if (!Dimension1AndGLAccountsConnected()) return true;
  // Both the link and the account must exist; the second test also leaves the account table on the
  // row read below.
  if (!GLDimAccountExists(dim, account, false) || !GLAccountExists(account, false)) return false;
  const TvqTable& accounts = tables::GLAccountTable(*this);
  // With the value 1 the account takes only its own Dim1. The codes are compared by Icelandic
  // collation rather than byte by byte.
  if (lookups::FieldInteger(accounts, u"Dim1AllowPosting") == 1 &&
      CompareTextIcelandic(lookups::FieldText(accounts, u"Dim1"), dim) != 0) {
    return false;
  }
  // The order matters: Closed is read from the row that Dim1Exists has found.
  return Dim1Exists(dim, false) && !lookups::FieldBoolean(tables::GEDim1Table(*this), u"Closed");
}

}  // namespace brennic
