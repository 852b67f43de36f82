#include "tables/ge/consolidation_import_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "platform/string_functions.h"
#include "tables/ge/consolidation_journal_texts.h"

namespace brennic {
namespace {

constexpr int32_t kByHead = 1;
constexpr int32_t kByJournalHead = 2;
constexpr int32_t kSetupTextSize = 50;
constexpr JournalPlaceholderIds kDisplayIds{3026506, 3026507};

}  // namespace

// --- the import head ---

TTableGEConsolidationImportHeader::TTableGEConsolidationImportHeader() { SetIndexNumber(1); }

void TTableGEConsolidationImportHeader::DoCreateCalcFields() {
  TConsolidationTable::DoCreateCalcFields();
  AddLookupField(u"SetupText", ftString, kSetupTextSize);
}

// Text typed into the head's journal fields is stored as typed: only the display is translated.
void TTableGEConsolidationImportHeader::DoCreateFields() {
  TConsolidationTable::DoCreateFields();
  fSetupText = vqFieldByName(u"SetupText", true);
  fSetupText->SetDisplayLabel(FormatCatalogMessage(u"Uppsetning", {}, 3026505));
  InstallJournalGetText(*Obj()->JournalText(), kDisplayIds);
  InstallJournalGetText(*Obj()->JournalDescription(), kDisplayIds);
}

void TTableGEConsolidationImportHeader::DoOnCalcFields() {
  TConsolidationTable::DoOnCalcFields();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (fSetupText == nullptr || !fSetupText->Active() || company == nullptr) return;
  TvqTable& setups = tables::GeConsolidationSetupTable(*company);
  setups.SetIndexNumber(0);
  const bool found = setups.Findkey({Variant::Integer(Obj()->SetUpId()->GetAsInteger())});
  fSetupText->SetAsString(found ? Trim(setups.vqFieldByName(u"TextId")->GetAsString()) : String());
}

// --- the import details ---

TTableGEConsolidationImportDetail::TTableGEConsolidationImportDetail() {
  SetIndexNumber(kByHead);
}

// The details of the head the master stands on.
void TTableGEConsolidationImportDetail::SetMasterTable(TTableGEConsolidationImportHeader* master) {
  fMasterTable = master;
  fMaster.Link(master, [this] {
    SetIndexNumber(kByHead);
    const Variant headId = Variant::Integer(fMasterTable->RecordId()->GetAsInteger());
    SetRange({headId}, {headId});
    First();
  });
}

bool TTableGEConsolidationImportDetail::UpdatePostedJournal(int32_t journalHeadRecId,
                                                            int32_t journalPostedHeadRecId) {
  SetIndexNumber(kByJournalHead);
  if (!Findkey({Variant::Integer(journalHeadRecId)})) return false;
  Edit();
  Obj()->Posted()->SetAsBoolean(true);
  Obj()->PostedJournalHeadRecId()->SetAsInteger(journalPostedHeadRecId);
  Post();
  return true;
}

}  // namespace brennic
