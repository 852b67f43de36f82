// The booking sums of an assessment and the payers who are not yet customers.
#include <algorithm>
#include <cmath>
#include <set>

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/passed_over_failure.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/ar/customer_table.h"
#include "tables/ge/ge_groups_table.h"
#include "tables/gl/property_tax/fastegj_controller.h"

namespace brennic {
namespace {

constexpr int32_t kRevenueGroupType = 37;
constexpr int32_t kGroupsByTypeAndGroup = 1;
// Settings looked up by number through GetGeCtrlString; they name the department and account of
// the two closing lines that MakeBookingSumsListFromRawData adds.
constexpr int32_t kDiscountDim1 = 16402, kDiscountAccount = 16403;
constexpr int32_t kDebetDim1 = 16404, kDebetAccount = 16405;

bool IcelandicLess(const String& a, const String& b) { return CompareTextIcelandic(a, b) < 0; }

}  // namespace

// Splits the tax code in two: the first six characters narrow the range, and the next two at most
// must match the field NOTUSED. For "ABCDEFGH" the range key is "ABCDEF" and the rest "GH"; a code
// of six characters or fewer looks for rows where NOTUSED is empty. Both results are cleared
// first, so they are empty when no row matches.
bool TFastegjController::FindRevenueGroupSetup(const String& taxCode, String& dim1,
                                               String& glAccount) {
  dim1.clear();
  glAccount.clear();
  TvqTable& groups = *fGEGroupsTable;
  groups.SetIndexNumber(kGroupsByTypeAndGroup);
  groups.SetRange({Variant::Integer(kRevenueGroupType), Variant::Str(taxCode.substr(0, 6))});
  const String subCode = taxCode.size() > 6 ? taxCode.substr(6, 2) : String();
  int32_t found = 0;
  // The table belongs to the controller and is used again for the next code, so the range must be
  // lifted on the failing path as well as the normal one.
  try {
    for (groups.First(); !groups.Eof(); groups.Next()) {
      if (CompareTextIcelandic(groups.vqFieldByName(u"NOTUSED")->GetAsString(), subCode) != 0) {
        continue;
      }
      dim1 = groups.vqFieldByName(u"Dim1")->GetAsString();
      glAccount = groups.vqFieldByName(u"Dim2")->GetAsString();
      ++found;
    }
  } catch (...) {
    groups.CancelRange();
    throw;
  }
  groups.CancelRange();
  // Two matching rows would make the account depend on row order, so this raises instead of
  // picking one. No match is an ordinary answer, false, which the caller turns into a line
  // message.
  if (found > 1) {
    throw Exception(FormatCatalogMessage(u"Það eru %s uppsetningar fyrir tekjuflokkinn \"%s\"",
                                         {IntToStr(found), taxCode}, 3054821));
  }
  return found == 1;
}

// Department and account are checked independently and their messages joined, so one pass shows
// both problems. An empty text afterwards means that both values are filled in and exist.
void TFastegjController::CheckBookingSetup(const String& dim1, const String& glAccount,
                                           String& text) {
  TvqDefaultDatabase& company = ThreadDatabase();
  text.clear();
  if (dim1.empty()) {
    text = FormatCatalogMessage(u"Deild er óútfyllt. ", {}, 3042695);
  } else if (!company.Dim1Exists(dim1, false)) {
    text = FormatCatalogMessage(u"Deildin er ekki til. ", {}, 3042696);
  }
  if (glAccount.empty()) {
    text += FormatCatalogMessage(u"Bókhaldslykill er óútfylltur.", {}, 3042697);
  } else if (!company.GLAccountExists(glAccount, false)) {
    text += FormatCatalogMessage(u"Bókhaldslykillinn er ekki til.", {}, 3042698);
  }
}

// Builds one line per tax code with the sign turned, then a discount line and a counter entry that
// bring the list to zero. With charges of 1000 and 200 and discounts of -50 the lines are -1000,
// -200, 50 and 1150.
void TFastegjController::MakeBookingSumsListFromRawData() {
  BookingSumList.emplace();
  std::vector<TBookingSumItem>& lines = *BookingSumList;
  double charges = 0, discounts = 0;
  // An unassigned summary list is read as an empty one, so the result then holds just the two
  // closing lines with zero amounts.
  for (const TgItem& total : gList_Summur.value_or(std::vector<TgItem>())) {
    TBookingSumItem line;
    line.GroupId = total.g_tgcode;
    FindTaxDescription(total.g_tgcode, line.Description);
    line.Amount = -total.g_ihg;
    if (FindRevenueGroupSetup(total.g_tgcode, line.Dim1, line.GLAccount)) {
      CheckBookingSetup(line.Dim1, line.GLAccount, line.ErrorMsg);
    } else {
      line.ErrorMsg = FormatCatalogMessage(u"Uppsetning finnst ekki", {}, 3042699);
    }
    charges += total.g_ihg;
    discounts += total.g_afs;
    lines.push_back(std::move(line));
  }
  // Sorting comes before the closing lines are added. Their GroupId is empty, so a later sort
  // would move them away from the end.
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
    return IcelandicLess(a.GroupId, b.GroupId);
  });
  TvqDefaultDatabase& company = ThreadDatabase();
  const auto append = [&](const String& text, int32_t id, int32_t dimSetting,
                          int32_t accountSetting, double amount) {
    TBookingSumItem line;
    line.Description = FormatCatalogMessage(text, {}, id);
    line.Dim1 = company.GetGeCtrlString(dimSetting);
    line.GLAccount = company.GetGeCtrlString(accountSetting);
    line.Amount = amount;
    CheckBookingSetup(line.Dim1, line.GLAccount, line.ErrorMsg);
    lines.push_back(std::move(line));
  };
  append(u"Afsláttur", 3042700, kDiscountDim1, kDiscountAccount, -discounts);
  append(u"Mótbókun", 3042732, kDebetDim1, kDebetAccount, discounts + charges);
}

// Gathers payers from the d rows and the entering gbr rows, and keeps those who are not customers
// yet. Rows set aside by AnnotateRawGbr are left out, so the annotation has to run before this for
// that test to have effect.
void TFastegjController::MakeNewCustListFromRawData() {
  CustList.emplace();
  std::vector<String> numbers;
  std::set<String> seen;
  // The set rejects a number seen before, so a payer with several assets is looked up and listed
  // once.
  const auto add = [&](const String& number) {
    if (seen.insert(number).second) numbers.push_back(number);
  };
  if (dList) {
    for (const TdItem& row : *dList) add(row.d_kt);
  }
  if (gbrList) {
    for (const TgbrItem& row : *gbrList) {
      if (row.gbr_inout == 1 && std::fabs(row.gbr_skt) >= 0.0001 && !row.SkipThisSpecialLine) {
        add(row.gbr_kt);
      }
    }
  }
  TvqDefaultDatabase& company = ThreadDatabase();
  for (const String& number : numbers) {
    if (!company.ARCustomerExists(number, false, false)) CustList->push_back({number});
  }
  std::stable_sort(CustList->begin(), CustList->end(), [](const auto& a, const auto& b) {
    return IcelandicLess(a.Number, b.Number);
  });
  for (TCustItem& item : *CustList) {
    // This placeholder stays as the name when the number is not in the register; the address
    // fields then stay empty.
    item.Name = FormatCatalogMessage(u"**Stofnað í fastegj.innlestri*", {}, 3042609);
    if (!company.NationNumberExists(item.Number, false)) continue;
    // Nothing here positions the table. The reads below rely on the NationNumberExists call just
    // above having found the row.
    TvqTable& nation = tables::NationTable(company);
    item.Name = nation.vqFieldByName(u"Name")->GetAsString();
    // The register's long address where its definition has one.
    const TvqField* address = nation.vqFindField(u"Address80");
    item.Addr1 = (address != nullptr ? address : nation.vqFieldByName(u"Address"))->GetAsString();
    item.Zip = nation.vqFieldByName(u"Zipcode")->GetAsString();
    item.ZipName = company.PostCodeName(item.Zip);
  }
}

// Stores all the listed customers in one transaction, so a failure on one of them stores none. A
// list built empty counts as a performed save, while an unassigned one is an error.
void TFastegjController::SaveCustListToARCust() {
  TvqDefaultDatabase& company = ThreadDatabase();
  // Shown and passed over only when this save's rollback discards its rows.
  const bool outermost = RollbackWouldDiscard(company);
  try {
    if (!CustList) throw Exception(u"Listi nýrra viðskiptamanna hefur ekki verið gerður");
    RunInTransaction(company, [&] {
      for (const TCustItem& item : *CustList) {
        // A number in the register is created from its register row. The others get only a number
        // and a name, the two values MakeNewCustListFromRawData fills for them.
        if (company.NationNumberExists(item.Number, false)) {
          company.CreateFromNationCustomer(item.Number, TComboBox_CustomerRecType::_cbCRTCustomer);
          continue;
        }
        TTableARCustomer& customers = *fARCustTable;
        customers.Insert();
        customers.vqFieldByName(u"Number")->SetAsString(item.Number);
        customers.vqFieldByName(u"Name")->SetAsString(item.Name);
        customers.Post();
      }
    });
  } catch (const Exception& e) {
    // A failed Post can leave the new row pending in the shared table, so it is dropped before the
    // error is either passed on or shown.
    fARCustTable->Cancel();
    // Inside a caller's transaction the error must travel on, since the caller decides what is
    // rolled back.
    if (!outermost) throw;
    fMessages.Error(e.Message());
    return;
  }
  fCustSavePerformed = true;
}

}  // namespace brennic
