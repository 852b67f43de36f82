// After a parse: the payer changes made consecutive per asset, and the five files checked against
// each other. A failed check warns and the import goes on.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "foundation/messages.h"
#include "platform/format.h"
#include "tables/gl/property_tax/fastegj_controller.h"

namespace brennic {
namespace {

constexpr int32_t kDebugModeSwitch = 24613;  // "DELPHIDEBUGMODE"

// Whole numbers with the locale's digit grouping.
String AmountText(double amount) { return Format(u"%.0n", {amount}); }

// Differences below 1 pass as rounding: 100.4 and 101.3 agree, 100 and 101 do not.
bool Differ(double a, double b) { return std::fabs(a - b) >= 1; }

}  // namespace

// All rows of one asset become consecutive, assets in the order of their first appearance and
// rows within an asset in their file order.
void TFastegjController::DefragGbrList() {
  // The empty test also guards the read of rows[0] below.
  if (CurrentlyLoadedAlagningIsUpphafsAlagning() || !gbrList || gbrList->empty()) return;
  std::vector<TgbrItem>& rows = *gbrList;
  fGbr_DefragPerformed = false;
  // A copy and not a reference, because the rows it is compared with are moved about.
  String current = rows[0].gbr_fnr;
  // Up to i the rows are already grouped, and i is the last known row of the current asset. For
  // assets A B A C B the first pass gives A A B C B and the second A A B B C.
  for (size_t i = 0; i + 1 < rows.size();) {
    size_t j = i + 1;
    if (rows[j].gbr_fnr == current) {
      i = j;
      continue;
    }
    // j is where the next stray row of the current asset belongs. The erased row lies after j, so
    // j stays valid, and the rows between shift back by one without changing their order.
    for (size_t k = j; k < rows.size(); ++k) {
      if (rows[k].gbr_fnr != current) continue;
      TgbrItem moved = std::move(rows[k]);
      rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(k));
      rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(j), std::move(moved));
      ++j;
      fGbr_DefragPerformed = true;
    }
    // rows[j] exists, since the differing row that started the pass is pushed along to j by each
    // insertion.
    current = rows[j].gbr_fnr;
    i = j;
  }
  if (fGbr_DefragPerformed && ThreadDatabase().GetGeCtrlNumber(kDebugModeSwitch) == 1) {
    fMessages.Information(u"Gbr-skráin var ekki samfelld. Framkvæmdi \"Defrag-moves\"");
  }
}

// Reads the lists without testing that they are present, so it may run only after ClearRawLists
// and a completed parse.
void TFastegjController::RunCrossChecks() {
  const String lineFeed = u"\n";
  double dData = 0, dTotals = 0, gData = 0, gTotals = 0;
  for (const TdItem& item : *dList) dData += item.d_gr;
  for (const TdItem& item : *dList_Summur) dTotals += item.d_gr;
  // Both columns are added with the signs they have in the file; the messages call the result the
  // net amount.
  for (const TgItem& item : *gList) gData += item.g_ihg + item.g_afs;
  for (const TgItem& item : *gList_Summur) gTotals += item.g_ihg + item.g_afs;
  if (Differ(dData, dTotals)) {
    fMessages.Warning(FormatCatalogMessage(
        u"Misræmi í sóttum frumgögnum, taflan d.%s Heildarupphæð allra gjalddaga er: %s en "
        u"samtals línan í töflunni er: %s. Mismunur: %s",
        {lineFeed, AmountText(dData), AmountText(dTotals), AmountText(dData - dTotals)},
        3042633));
  }
  if (Differ(gData, gTotals)) {
    fMessages.Warning(FormatCatalogMessage(
        u"Misræmi í sóttum frumgögnum, taflan g.%s Nettó uphæð allrar álagningar er: %s en "
        u"samtals línurnar í töflunni eru að upphæð: %s. Mismunur: %s",
        {lineFeed, AmountText(gData), AmountText(gTotals), AmountText(gData - gTotals)},
        3042634));
  }
  // Compares the detail rows of both files, so it can warn even when each file agrees with its own
  // totals.
  if (Differ(gData, dData)) {
    fMessages.Warning(FormatCatalogMessage(
        u"Misræmi í sóttum frumgögnum.%sSamtals álagning (tafla g) er %s en samtals "
        u"gjalddagar (tafla d) er: %s. Mismunur: %s",
        {lineFeed, AmountText(gData), AmountText(dData), AmountText(gData - dData)}, 3042635));
  }
  // Without a charge row there is no number to compare the others with, and front() needs one.
  if (gList->empty()) return;
  const String first = gList->front().g_bcode;
  String differing;
  // Kept apart from the text because a row with an empty number also differs and would leave
  // differing empty.
  bool found = false;
  // A later list's find replaces an earlier one's.
  auto look = [&](const String& number) {
    if (number == first) return false;
    differing = number;
    found = true;
    return true;
  };
  // Each loop stops at its first differing row. If d has a stray number B and f a stray C, the
  // warning names C. The charge types and payer changes are not compared.
  for (const TgItem& item : *gList) {
    if (look(item.g_bcode)) break;
  }
  for (const TdItem& item : *dList) {
    if (look(item.d_bcode)) break;
  }
  for (const TfItem& item : *fList) {
    if (look(item.f_bcode)) break;
  }
  if (!found) return;
  fMessages.Warning(FormatCatalogMessage(
      u"Misræmi í sóttum frumgögnum, misræmi í númeri álagningar.%sÍ byrjun álagningar (tafla g) "
      u"er tilgreind álagning númer \"%s\" en síðar í gögnunum finnst færsla þar sem "
      u"álagningarnúmerið er: %s",
      {lineFeed, first, differing}, 3042636));
}

}  // namespace brennic
