#include "tables/ge/consolidation_setup_table.h"

#include "db/field/field.h"
#include "tables/ge/consolidation_journal_texts.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kByTextId = 1;
constexpr JournalPlaceholderIds kJournalNameIds{3026494, 3026495};
constexpr JournalPlaceholderIds kJournalRecTextIds{3026496, 3026497};
constexpr JournalPlaceholderIds kSetupDisplayIds{3026498, 3026499};
constexpr JournalPlaceholderIds kEntryIds{3026500, 3026501};

}  // namespace

TTableGEConsolidationSetup::TTableGEConsolidationSetup() { SetIndexNumber(kByTextId); }

void TTableGEConsolidationSetup::DoCreateFields() {
  TConsolidationTable::DoCreateFields();
  for (TvqField* field : {Obj()->JournalText(), Obj()->JournalDescription()}) {
    InstallJournalGetText(*field, kSetupDisplayIds);
    InstallJournalSetText(*field, kEntryIds);
  }
}

void TTableGEConsolidationSetup::GetJournalName(String& text) {
  text = JournalTextForDisplay(Obj()->JournalDescription()->GetAsString(), kJournalNameIds);
}

void TTableGEConsolidationSetup::GetJournalRecText(String& text) {
  text = JournalTextForDisplay(Obj()->JournalText()->GetAsString(), kJournalRecTextIds);
}

void TTableGEConsolidationSetup::Validate(StringList* warningMessage) {
  TConsolidationTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* textId = Obj()->TextId();
  TvqField* journalText = Obj()->JournalText();
  TvqField* journalName = Obj()->JournalDescription();
  if (OnlySpaces(textId->GetAsString())) {
    messages.Fail(u"Skrá þarf inn auðkenni.", 3026303, textId);
  } else if (OnlySpaces(journalText->GetAsString())) {
    messages.Fail(u"Skrá þarf inn færslutexta", 3026502, journalText);
  } else if (OnlySpaces(journalName->GetAsString())) {
    messages.Fail(u"Skrá þarf inn dagbókarheiti", 3026503, journalName);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
