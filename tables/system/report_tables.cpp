#include "tables/system/report_tables.h"

#include <vector>

#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "records/definitions/generated/gebase_records.h"
#include "tables/system/system_table_files.h"

namespace brennic {
namespace {

// PERSISTENT: the layouts' index on (ReportNumber, RecCounter).
constexpr int32_t kBlobByReport = 2;
// PERSISTENT: the welcome text is the layout row of counter 0.
constexpr int32_t kWelcomeTextCounter = 0;
// PERSISTENT: the size of the welcome text as the table defines it.
constexpr int32_t kWelcomeTextSize = 2001;

// The form types whose reports carry a welcome text.
bool HasWelcomeText(int32_t formType) { return formType == 47 || formType == 54; }

using system_tables::InCountryFolder;

}  // namespace

TTableReportsBlob::TTableReportsBlob() {
  InCountryFolder(*this, PhysicalTableName(), IDTABLEREPORTSBLOB);
}

TTableReports::TTableReports() { InCountryFolder(*this, PhysicalTableName(), IDTABLEREPORTS); }

TTableReports::~TTableReports() {
  // A database being destroyed frees its tables itself.
  if (fTableReportsBlob && !(Database() && Database()->Destroying())) delete fTableReportsBlob;
}

TTableReportsBlob& TTableReports::OpenTableReportsBlob() {
  OpenTableForDatabase(Database(), fTableReportsBlob, false);
  if (fTableReportsBlob->IndexNumber() != kBlobByReport) {
    fTableReportsBlob->SetIndexNumber(kBlobByReport);
  }
  return *fTableReportsBlob;
}

void TTableReports::DoCreateCalcFields() {
  TTableBaseReports::DoCreateCalcFields();
  AddLookupField(u"HasReport", FormatCatalogMessage(u"Hefur skýrslu", {}, 3045419), ftBoolean, 1,
                 nullptr, false, 0, 0);
  AddLookupField(u"ExtraVelcomeText", FormatCatalogMessage(u"Upplýsingatexti", {}, 3050884),
                 ftString, kWelcomeTextSize, nullptr, false, 0, 0);
}

void TTableReports::DoCreateFields() {
  TTableBaseReports::DoCreateFields();
  fHasReport = vqFieldByName(u"HasReport", true);
  fExtraVelcomeText = vqFieldByName(u"ExtraVelcomeText", true);
  fExtraVelcomeText->RecordModifiedOnChange = true;
}

void TTableReports::DoLookupFields() {
  TTableBaseReports::DoLookupFields();
  TTableReportsBlob& blob = OpenTableReportsBlob();
  const bool hasReport = blob.FindNearest({Obj()->Number()->GetAsVariant()}, false);
  fHasReport->SetAsBoolean(hasReport);
  if (hasReport && HasWelcomeText(Obj()->FormType()->GetAsInteger()) &&
      blob.Obj()->RecCounter()->GetAsInteger() == kWelcomeTextCounter) {
    fExtraVelcomeText->SetAsString(blob.MemoField()->GetAsString());
    fExtraVelcomeText->SetModified(false);
  }
}

void TTableReports::DoAfterEdit() {
  fEditFormType = Obj()->FormType()->GetAsInteger();
  TTableBaseReports::DoAfterEdit();
}

void TTableReports::SaveExtraVelcomeText(const String& text) {
  TTableReportsBlob& blob = OpenTableReportsBlob();
  const int32_t number = Obj()->Number()->GetAsInteger();
  if (blob.Findkey({Variant::Integer(number), Variant::Integer(kWelcomeTextCounter)})) {
    if (text.empty()) {
      blob.Delete();
      return;
    }
    blob.Edit();
  } else {
    if (text.empty()) return;
    blob.Insert();
    blob.Obj()->ReportNumber()->SetAsInteger(number);
    blob.Obj()->RecCounter()->SetAsInteger(kWelcomeTextCounter);
  }
  blob.MemoField()->SetAsString(text);
  blob.Post();
}

void TTableReports::DeleteExtraVelcomeText() {
  TTableReportsBlob& blob = OpenTableReportsBlob();
  if (blob.Findkey({Obj()->Number()->GetAsVariant(), Variant::Integer(kWelcomeTextCounter)})) {
    blob.Delete();
  }
}

void TTableReports::InternalPost() {
  RunInTransaction(*Database(), [this] {
    const bool textChanged = fExtraVelcomeText->Modified();
    // The write reads the row back and its lookups with it: the typed text is taken before.
    const String text = fExtraVelcomeText->GetAsString();
    const bool hadWelcomeText = State() == dsEdit && HasWelcomeText(fEditFormType);
    TTableBaseReports::InternalPost();
    if (hadWelcomeText && !HasWelcomeText(Obj()->FormType()->GetAsInteger())) {
      DeleteExtraVelcomeText();
    } else if (textChanged) {
      SaveExtraVelcomeText(text);
    }
  });
}

void TTableReports::InternalDelete() {
  RunInTransaction(*Database(), [this] {
    TTableReportsBlob& blob = OpenTableReportsBlob();
    const Variant number = Obj()->Number()->GetAsVariant();
    blob.SetRange({number}, {number});
    blob.First();
    while (!blob.Eof()) blob.Delete();
    blob.CancelRange();
    TTableBaseReports::InternalDelete();
  });
}

void TTableReports::CreateReportIndex() {
  const std::vector<String> fields = {u"FormType", u"NumberOfCopies", u"Number"};
  const int32_t found = IndexForFields(u"FormType;NumberOfCopies;Number", false);
  if (found >= 0) {
    SetIndexNumber(found);
    return;
  }
  // Temporary: a key the template lacks would be dropped by every synchronisation and built
  // again at the next call.
  CreateIndex(fields, true, -1, true, true, false, true);
}

}  // namespace brennic
