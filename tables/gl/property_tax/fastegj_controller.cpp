// The controller's tables and what it answers about the loaded assessment.
#include "tables/gl/property_tax/fastegj_controller.h"

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/ar/customer_table.h"
#include "tables/ge/ge_groups_table.h"
#include "tables/gl/property_tax/property_tax_tables.h"

namespace brennic {

// Only a reference to the sink is kept, so it must outlive the controller. The tables are bound to
// the company database of the thread that constructs it.
TFastegjController::TFastegjController(TFastegjMessageSink& messages) : fMessages(messages) {
  TvqDefaultDatabase& company = ThreadDatabase();
  fGLFastGDTable = company.Factory<TTableGLFastGD>();
  fGLFastALTableLookup = company.Factory<TTableGLFastAL>();
  fGEGroupsTable = company.Factory<TTableGeGroups>();
  fARCustTable = company.Factory<TTableARCustomer>();
  fGLFastEGTable = company.Factory<TTableGLFastEG>();
  fGLFastSkTable = company.Factory<TTableGLFastSk>();
}

// The tables go first, then the lists with their items.
TFastegjController::~TFastegjController() {
  fGLFastGDTable.reset();
  fGLFastALTableLookup.reset();
  fGEGroupsTable.reset();
  fARCustTable.reset();
  fGLFastEGTable.reset();
  fGLFastSkTable.reset();
}

// Takes the number from the first row of the first list that has rows, in a fixed order, and does
// not compare it with the other rows. It is empty when nothing is loaded.
void TFastegjController::CurrentlyLoadedAlagningNr(String& number) const {
  number.clear();
  if (gList && !gList->empty()) {
    number = gList->front().g_bcode;
  } else if (fList && !fList->empty()) {
    number = fList->front().f_bcode;
  } else if (gbrList && !gbrList->empty()) {
    number = gbrList->front().gbr_bcode;
  } else if (dList && !dList->empty()) {
    number = dList->front().d_bcode;
  }
}

bool TFastegjController::CurrentlyLoadedAlagningIsUpphafsAlagning() const {
  // An initial assessment has "001" after its first four characters: "2024001" is one, "2024002"
  // is not. The length is tested first because compare throws when the text is shorter than its
  // start position.
  String number;
  CurrentlyLoadedAlagningNr(number);
  return number.size() >= kAssessmentNumberLength && number.compare(4, 3, u"001") == 0;
}

// One row with an entering or leaving payer is enough to make it a change assessment. An
// unassigned or empty list counts as monthly.
bool TFastegjController::CurrentlyLoadedAlagningIsManadarAlagning() const {
  if (!gbrList) return true;
  for (const TgbrItem& item : *gbrList) {
    if (item.gbr_inout != 0) return false;
  }
  return true;
}

// Keeps the first four characters, so "2024005" gives "2024001". A number of the wrong length
// gives an empty string, which callers must handle.
void TFastegjController::NumerVidkomandiUpphafsAlagningar(const String& alagningNr,
                                                          String& number) {
  number = alagningNr.size() == kAssessmentNumberLength ? alagningNr.substr(0, 4) + u"001"
                                                        : String();
}

void TFastegjController::FindAssetName(const String& assetNumber, String& name) const {
  name.clear();
  if (!fList) return;
  for (const TfItem& item : *fList) {
    if (item.f_fnr == assetNumber) {
      name = item.f_heiti;
      return;
    }
  }
  // A missing asset gets a message in place of its name, so an empty name means only that the list
  // is not loaded or the stored name is itself empty.
  name = FormatCatalogMessage(u"%s ekki til?!", {assetNumber}, 3042619);
}

void TFastegjController::FindTaxDescription(const String& taxCode, String& description) const {
  description.clear();
  if (!gjoldtegList) return;
  String loaded;
  CurrentlyLoadedAlagningNr(loaded);
  // The code alone is not enough: the row must also belong to the loaded assessment. Without a
  // match the description stays empty.
  for (const TgjoldtegItem& item : *gjoldtegList) {
    if (item.gjoldteg_gtcode == taxCode && item.gjoldteg_bcode == loaded) {
      description = item.gjoldteg_txt;
      return;
    }
  }
}

double TFastegjController::FindTaxAmount(const String& assetNumber, const String& payer) const {
  return SumOfCharges(assetNumber, payer, &TgItem::g_ihg);
}

double TFastegjController::FindDiscount(const String& assetNumber, const String& payer) const {
  return SumOfCharges(assetNumber, payer, &TgItem::g_afs);
}

// Adds up the rows where both asset and payer match, since one payer can have several charges on
// an asset. The member pointer selects the field, which lets FindTaxAmount and FindDiscount share
// the loop.
double TFastegjController::SumOfCharges(const String& assetNumber, const String& payer,
                                        double TgItem::*amount) const {
  double sum = 0;
  if (!gList) return sum;
  for (const TgItem& item : *gList) {
    if (item.g_fnr == assetNumber && item.g_kt == payer) sum += item.*amount;
  }
  return sum;
}

bool TFastegjController::FasteignagjDueDateIsDebited(uint32_t dueDate,
                                                     const GLFastALObject* assessment) {
  if (assessment == nullptr || assessment->Number()->GetAsString().empty()) {
    ShowErrorMessage(
        u"Programing error: Function \"FasteignagjDueDateIsDebited\" called without "
        u"initialization of GLFastALObject.");
    return false;
  }
  // The twelve slots are six fields each, slot 1 beginning with Alloc1DueDate.
  constexpr size_t kSlotFields = 6;
  constexpr size_t kFirstDueDate = 20, kFirstJrnlReady = 22;
  bool debited = false;
  // Slot 1 has its date at 20 and its flag at 22, slot 2 at 26 and 28, slot 12 at 86 and 88. The
  // loop runs on after a match, and a date found in no slot answers false.
  for (size_t slot = 0; slot < 12; ++slot) {
    const TvqField* date = assessment->Slot(kFirstDueDate + slot * kSlotFields);
    if (static_cast<uint32_t>(date->GetAsInteger()) == dueDate) {
      debited = assessment->Slot(kFirstJrnlReady + slot * kSlotFields)->GetAsBoolean();
    }
  }
  return debited;
}

}  // namespace brennic
