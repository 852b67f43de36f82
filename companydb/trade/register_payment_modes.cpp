// The register's payment modes by payment type and card issuer, a mode's display text, and its
// papers (credit notes and gift certificates) by bar code.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/enum_values.h"
#include "foundation/messages.h"
#include "foundation/stock_messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// PERSISTENT: payment modes 2 (PaymentType, CardIssuerType); papers 18 (PaperType, PaperBarcode).
constexpr int32_t kModesByType = 2, kPapersByBarcode = 18;
// Numbers of the value lists from which the texts of payment types and card issuers are taken for
// messages.
constexpr int32_t kPaymentTypeList = 58, kCardIssuerList = 308;
constexpr int32_t kCreditNote = 8;  // TComboBox_SORUPaymentType _cbSORUClaimNote

// The same caption is used under more than one message number, so each caller passes its own.
String ModeKind(int32_t id) { return FormatCatalogMessage(u"Greiðslutegund", {}, id); }

// EnumValueText delivers through its reference argument; if it writes nothing, the result is an
// empty text.
String ValueText(int32_t list, int32_t value) {
  String text;
  EnumValueText(list, value, false, text, true);
  return text;
}

}  // namespace

// Both parts must match: a mode of the same payment type under another card issuer does not count.
// On success the modes table stands on the row.
bool TvqDefaultDatabase::SORUPaymentModeExists(int32_t paymentType, int32_t cardIssuerType,
                                               bool raiseIfNot) {
  TvqTable& modes = tables::SORUPaymentModeTable(*this);
  const bool found = lookups::FindExact(
      modes, kModesByType, {Variant::Integer(paymentType), Variant::Integer(cardIssuerType)});
  // The value texts are looked up only when an error is really raised, so a plain test does not
  // pay for them.
  if (!found && raiseIfNot) {
    const String value =
        FormatCatalogMessage(u"%s - %s", {ValueText(kPaymentTypeList, paymentType),
                                          ValueText(kCardIssuerList, cardIssuerType)}, 3031015);
    RaiseNotFound(ModeKind(3031014), value);
  }
  return found;
}

// The description always ends up holding something to show: the mode's own text, or a message that
// it is missing or inactive. aPaymentTypeActive is written only for an existing mode, so read
// aPaymentTypeExists first.
void TvqDefaultDatabase::GetSORUPaymentModeInfo(int32_t aPaymentTypeID, bool& aPaymentTypeExists,
                                                bool& aPaymentTypeActive, String& aPaymentTypeDesc) {
  // Set before the search, so the early return for a missing mode already carries its message.
  aPaymentTypeDesc = FormatNotExistsMessage(ModeKind(3031013), IntToStr(aPaymentTypeID));
  aPaymentTypeExists = SORUPaymentModeExists(aPaymentTypeID, false);
  if (!aPaymentTypeExists) return;
  TvqTable& modes = tables::SORUPaymentModeTable(*this);
  aPaymentTypeDesc = lookups::FieldText(modes, u"Description");
  aPaymentTypeActive = lookups::FieldBoolean(modes, u"Active");
  // For an inactive mode the message replaces the description just read, though the mode still
  // counts as existing.
  if (!aPaymentTypeActive) {
    aPaymentTypeDesc = FormatInactiveMessage(ModeKind(3031013), IntToStr(aPaymentTypeID));
  }
}

// Only type 8 is a credit note; every other value is captioned as a gift certificate, with no
// check that the type is known.
String TvqDefaultDatabase::SOPaperKindCaption(int32_t paperType) {
  return paperType == kCreditNote ? FormatCatalogMessage(u"Innleggsnóta", {}, 3049741)
                                  : FormatCatalogMessage(u"Gjafabréf", {}, 3049742);
}

bool TvqDefaultDatabase::SOPaperBarcodeExists(int32_t paperType, const String& paperBarcode,
                                              bool raiseIfNot) {
  // The bar code is searched within its paper type, so the message names the kind as well: the
  // same code may exist as the other kind of paper.
  const String kind = SOPaperKindCaption(paperType);
  const bool found = lookups::FindExact(tables::SOPapersTable(*this), kPapersByBarcode,
                                        {Variant::Integer(paperType), Variant::Str(paperBarcode)});
  if (!found && raiseIfNot) {
    throw Exception(
        FormatCatalogMessage(u"%s með strikamerkið %s er ekki til", {kind, paperBarcode}, 3050644));
  }
  return found;
}

}  // namespace brennic
