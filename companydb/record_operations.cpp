// Record operations and log entry points of the company database: deleting activity links,
// copying an inventory journal, adding a variation text to a variation head, and writing to the
// program's event log.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/logg_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/one_transaction.h"
#include "db/table/table.h"
#include "tables/ge/activity_link_table.h"

namespace brennic {

// An activityId of -1 removes the links of this type and number for all activities; any other
// value limits the deletion to that activity. Without yourDatabase the work is done in this
// database.
void TvqDefaultDatabase::DeleteGeActivityLink(int32_t activityLinkType, const String& linkNumber,
                                              TvqDatabase* yourDatabase, int32_t activityId) {
  TvqDatabase& database = yourDatabase != nullptr ? *yourDatabase : *this;
  std::unique_ptr<TTableGeActivityLink> own;
  TvqTable* links = nullptr;
  if (&database == this) {
    // In its own database the method borrows the existing table object. For another one it opens a
    // private object, which own keeps alive until after the transaction and then frees.
    links = &tables::GeActivityLinkTable(*this);
  } else {
    own = std::make_unique<TTableGeActivityLink>();
    own->SetDatabase(&database);
    own->Open();
    links = own.get();
  }
  InOneTransaction(database, [&] {
    // The index must fit the range: index 2 starts with type and number, index 4 has the activity
    // id before them.
    if (activityId == -1) {
      links->SetIndexNumber(2);
      links->SetRange({Variant::Integer(activityLinkType), Variant::Str(linkNumber)});
    } else {
      links->SetIndexNumber(4);
      links->SetRange({Variant::Integer(activityId), Variant::Integer(activityLinkType),
                       Variant::Str(linkNumber)});
    }
    try {
      links->First();
      while (!links->Eof()) links->Delete();
    } catch (...) {
      // The borrowed table outlives this call, so the range may not stay on it after a failure
      // either.
      links->CancelRange();
      throw;
    }
    links->CancelRange();
  });
}

// Answers false and writes nothing when the head already has a line for this text, or when the
// head or the text does not exist.
bool TvqDefaultDatabase::AddInVariationTextToInVariationHead(const String& headCode,
                                                             const String& textCode) {
  // The lookups leave the head and the text tables on the rows found.
  if (INVariationLineExists(headCode, textCode, false) != 0 ||
      !INVariationHeadExists(headCode, false) || !INVariationTextExists(textCode, false)) {
    return false;
  }
  TvqTable& heads = tables::INVariationHeadTable(*this);
  TvqTable& texts = tables::INVariationTextTable(*this);
  TvqTable& lines = tables::INVariationLineTable(*this);
  lines.Insert();
  // The line is tied to its head by the head's record id, not by headCode.
  lines.vqFieldByName(u"HeadId")->SetAsInteger(heads.vqFieldByName(u"RecordId")->GetAsInteger());
  // A line's HeadCode holds the code of its variation text.
  lines.vqFieldByName(u"HeadCode")->SetAsString(texts.vqFieldByName(u"Code")->GetAsString());
  lines.vqFieldByName(u"Description")
      ->SetAsString(texts.vqFieldByName(u"Description")->GetAsString());
  lines.Post();
  return true;
}

// The other overloads end here. Note the order of the link arguments: this method takes linkId
// before linkToId, while the log database takes them the other way round.
void TvqDefaultDatabase::Log(const String& theMessage, TComboBox_vqLogModule module,
                             TComboBox_vqLogMessageType messageType, int32_t linkId,
                             const String& linkToId, double runId) {
  LoggDatabase().Log(theMessage, module, messageType, linkToId, linkId, runId);
}

// For messages that are not linked to a record: the link id is 0 and the link text empty.
void TvqDefaultDatabase::Log(const String& theMessage, TComboBox_vqLogModule module,
                             TComboBox_vqLogMessageType messageType, double runId) {
  Log(theMessage, module, messageType, 0, String(), runId);
}

// For callers that hold the message type as a plain number; the message goes under the general
// module.
void TvqDefaultDatabase::Log(const String& theMessage, int32_t messageType, double runId) {
  Log(theMessage, TComboBox_vqLogModule::_cbvqLogModuleGeneral,
      static_cast<TComboBox_vqLogMessageType>(messageType), 0, String(), runId);
}

void TvqDefaultDatabase::Log(const String& theMessage, TComboBox_vqLogMessageType messageType,
                             double runId) {
  Log(theMessage, TComboBox_vqLogModule::_cbvqLogModuleGeneral, messageType, 0, String(), runId);
}

}  // namespace brennic
