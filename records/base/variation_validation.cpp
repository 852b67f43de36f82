// The validation of a line's serial numbers and variations against its quantities. Problems come
// back as text, one message a line; nothing is raised.
#include <cmath>
#include <cstdlib>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "platform/string_list.h"
#include "records/base/base_variation_table.h"
#include "records/base/variation_quantities.h"

namespace brennic {
namespace {

constexpr int32_t kCtrlInStrictSerialChecking = 24757;
constexpr int32_t kMsgSerialCountMismatch = 3039823;
constexpr int32_t kMsgXSerialNotAllowed = 3040332;
constexpr int32_t kMsgDuplicateSerial = 3040216;
constexpr int32_t kMsgVariationSumMismatch = 3020753;
constexpr int32_t kMsgDeliveredMismatch = 3031619;
constexpr int32_t kMsgDeliveredSign = 3031620;
constexpr int32_t kMsgDeliveredTooMany = 3031621;

// Puts the line break before a message rather than after it, so the text never ends in a break and
// an empty text can stand for "no problem found".
void AddLine(String& text, const String& message) {
  if (!text.empty()) text += u"\n";
  text += message;
}

// Two decimals with digit grouping.
String AmountText(double value) { return Format(u"%.2n", {value}); }

// The bound is inclusive: a difference of the epsilon or more counts, while a smaller one passes
// as the rounding noise of summed doubles.
bool IsNonZero(double value) { return std::fabs(value) >= kVariationQuantityEpsilon; }

}  // namespace

// Gathers count, "X" and duplicate problems into one text instead of stopping at the first.
// QuantityField is used without a null test, so the caller has to test it first, as
// VariationValidateMessage does.
String TBaseVariationTable::SerialValidateMessage(StringList* warningList, bool allowXSerials) {
  String text;
  const TSerialNumberCollection& serials = SerialNumbers();
  // The sign is dropped, so a quantity of -3 asks for three serial numbers just as 3 does.
  const int32_t quantity = std::abs(QuantityField->GetAsInteger());
  if (quantity != serials.Count()) {
    AddLine(text,
            FormatCatalogMessage(u"Misræmi á fjölda [%s] og fjölda seríalnúmera [%s]!",
                                 {Format(u"%d", {quantity}), Format(u"%d", {serials.Count()})},
                                 kMsgSerialCountMismatch));
  }
  for (int32_t i = 0; i < serials.Count(); ++i) {
    const String& serial = serials.GetSerialNumberItem(i).SerialNumber;
    if (!allowXSerials && serial == u"X") {
      const String itemCode = ItemCodeField() ? ItemCodeField()->GetAsString() : String();
      AddLine(text, FormatCatalogMessage(
                        u"Ekki er leyfilegt að skrá á seríalnúmer \"X\" vörunúmer \"%s\"",
                        {itemCode}, kMsgXSerialNotAllowed));
    }
    // An "X" entry is left out of the duplicate search, so a line may hold several of them when
    // they are allowed.
    if (serial == u"X") continue;
    // Looks only at later entries, so a pair is reported once. Three equal serial numbers still
    // give three messages, for the pairs 0-1, 0-2 and 1-2.
    for (int32_t later = i + 1; later < serials.Count(); ++later) {
      if (serials.GetSerialNumberItem(later).SerialNumber != serial) continue;
      AddLine(text, FormatCatalogMessage(
                        u"Ekki er leyfilegt að skrá sama seríalnúmer \"%s\" oftar en einu sinni",
                        {serial}, kMsgDuplicateSerial));
    }
  }
  // With the control number at 0 the problems turn into a warning: the text moves to the list and
  // the result is empty, so the caller sees no error. Without a list the text is dropped. The
  // control is read only when there is something to report.
  if (!text.empty() && DefaultDatabase(*this).GetGeCtrlNumber(kCtrlInStrictSerialChecking) == 0) {
    if (warningList) warningList->Add(text);
    text.clear();
  }
  return text;
}

// Compares the sums of the variations with the line's quantities, then, if asked, the delivered
// figures, both in total and row by row.
String TBaseVariationTable::QuantityValidateMessage(bool checkDelivered, bool debCredCheck) {
  String text;
  const TVariationCollection& variations = Variations();
  const double quantity = QuantityField->GetAsFloat();
  // A counting line is measured by its counted sum, but only where the table has the counted
  // quantity field.
  const double sum = CountedQuantityField && IsCountingLine() ? variations.QuantityFromCountingSum()
                                                              : variations.QuantitySum();
  // With debCredCheck the two sides must have opposite signs: a quantity of 5 passes with
  // variations summing to -5. Without it they must be equal.
  if (IsNonZero(debCredCheck ? sum + quantity : sum - quantity)) {
    AddLine(text, FormatCatalogMessage(u"Mismunur á skráðum afbrigðum [%s] og magni [%s]",
                                       {AmountText(variations.QuantitySum()), AmountText(quantity)},
                                       kMsgVariationSumMismatch));
  }
  if (!checkDelivered || !QuantityDeliveredField) return text;
  const double delivered = QuantityDeliveredField->GetAsFloat();
  if (IsNonZero(variations.QuantityDeliverdedSum() - delivered)) {
    AddLine(text, FormatCatalogMessage(
                      u"Mismunur á afhentum afbrigðum [%s] og afhentu magni [%s]",
                      {AmountText(variations.QuantityDeliverdedSum()), AmountText(delivered)},
                      kMsgDeliveredMismatch));
  }
  // Stops at the first offending variation, so this loop adds at most one message, prefixed with
  // the variation's SubGroup1.
  for (int32_t i = 0; i < variations.Count(); ++i) {
    const TVariationItem& item = variations.GetVariationItems(i);
    const FormatArgs args{AmountText(item.QuantityDelivered), AmountText(item.Quantity)};
    const String prefix = u"[" + item.SubGroup1 + u"] ";
    // A negative product means opposite signs: -2 delivered of 5 gives -10. Nothing delivered
    // gives 0 and passes.
    if (item.QuantityDelivered * item.Quantity < 0) {
      AddLine(text,
              prefix + FormatCatalogMessage(
                           u"Afhent afbrigði [%s] þarf að hafa sama tölugildi og afhen magn [%s]",
                           args, kMsgDeliveredSign));
      break;
    }
    // Magnitudes are compared so that negative rows follow the same limit: -6 of -5 is refused
    // like 6 of 5.
    if (std::fabs(item.QuantityDelivered) > std::fabs(item.Quantity)) {
      AddLine(text, prefix + FormatCatalogMessage(
                                 u"Ekki má afhenda fleiri afbrigði [%s] en afhent magn [%s]", args,
                                 kMsgDeliveredTooMany));
      break;
    }
  }
  return text;
}

// Runs the serial check and then the variation check, joining their texts. A serial problem does
// not stop the second check, and each early return below hands back what the serial check found.
String TBaseVariationTable::VariationValidateMessage(StringList* warningList, bool checkDelivered,
                                                     bool debCredCheck, bool allowXSerials) {
  String result;
  if (SerialActive() && QuantityField && CheckSerialNumbers()) {
    result = SerialValidateMessage(warningList, allowXSerials);
  }
  // These tests also guard the pointers used further down, so they have to stay ahead of the item
  // lookup.
  if (!VariationsActive() || !QuantityField || !ItemCodeField()) return result;
  TvqDefaultDatabase& database = DefaultDatabase(*this);
  if (!database.ItemCodeExists(ItemCodeField()->GetAsString(), false)) return result;
  // The existence check above leaves the item table on the item's row, which is what is read here.
  // An item with an empty "Variation" has no variation quantities to compare.
  if (tables::InItemsTable(database).vqFieldByName(u"Variation")->GetAsString().empty()) {
    return result;
  }
  const String quantities = QuantityValidateMessage(checkDelivered, debCredCheck);
  if (!quantities.empty()) AddLine(result, quantities);
  return result;
}

}  // namespace brennic
