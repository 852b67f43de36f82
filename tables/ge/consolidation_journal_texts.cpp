#include "tables/ge/consolidation_journal_texts.h"

#include "db/field/field.h"
#include "foundation/messages.h"
#include "foundation/token_texts.h"

namespace brennic {
namespace {

String CompanyWord(int32_t id) { return FormatCatalogMessage(u"<fyrirtæki>", {}, id); }
String ReferenceWord(int32_t id) { return FormatCatalogMessage(u"<tilvísun>", {}, id); }

}  // namespace

String JournalTextForDisplay(const String& stored, JournalPlaceholderIds ids) {
  const String withCompany = ReplaceAllText(stored, kStoredCompanyPlaceholder, CompanyWord(ids.company));
  return ReplaceAllText(withCompany, kStoredReferencePlaceholder, ReferenceWord(ids.reference));
}

void InstallJournalGetText(TvqField& field, JournalPlaceholderIds ids) {
  field.OnGetText = [ids](const TField& self, bool) {
    return JournalTextForDisplay(self.GetAsString(), ids);
  };
}

void InstallJournalSetText(TvqField& field, JournalPlaceholderIds ids) {
  field.OnSetText = [ids](TField& self, const String& text) {
    self.SetAsString(ReplaceAllText(text, CompanyWord(ids.company), kStoredCompanyPlaceholder));
    self.SetAsString(
        ReplaceAllText(self.GetAsString(), ReferenceWord(ids.reference), kStoredReferencePlaceholder));
  };
}

}  // namespace brennic
