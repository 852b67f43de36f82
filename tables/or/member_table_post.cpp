// Storing a member: in one transaction the main company's mirror, the dated activation log, the
// customer's own store, the action log, the fees of a member who became inactive and the blocks of
// the members he pays for. This company commits before the main company, so that a store rolled
// back here never leaves its mirror there. Inside a save that lent its main company's database,
// the mirror is written through that object, its transaction nests in the save's, and a conflict
// or lock there fails the save rather than being passed over.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/passed_over_failure.h"
#include "db/table_open_procedures.h"
#include "engine/engine_codes.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "foundation/messages.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/string_list.h"
#include "platform/trace.h"
#include "platform/variant.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/or_records.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/ge/action_logg_table.h"
#include "tables/or/member_fee_table.h"
#include "tables/or/member_table.h"

namespace brennic {
namespace {

// PERSISTENT: company control numbers the member store reads.
constexpr int32_t kCtrlOnlyRecTypeInMain = 24913;  // "OR-DONOTUPDATEMEMBERSFROMSUBCOMPANYS"
constexpr int32_t kCtrlKeepFeesEnabled = 26028;    // "OR-DONTDISABLEFEEWITHTHEMEMBMER"
constexpr int32_t kCtrlNoPayerQuestion = 26029;    // "OR-DONTDISABLEPAYERFEESFOROTHERMEMBERS"
// PERSISTENT: the action-log kinds of a member's row.
constexpr int32_t kLogBlocked = 5, kLogNowBlocked = 8, kLogNowUnblocked = 7;
constexpr int32_t kLogGroup = 9, kLogGroupChanged = 16;
constexpr int32_t kByNumber = 1;
constexpr int32_t kFeesByMember = 1;

// The record manager's conflicts, locks and lost positions: the mirror is passed over.
bool ToleratedMirrorError(const EvqDatabaseError& error) {
  switch (error.ErrorNumber()) {
    case engine::kStatusConflict:
    case engine::kStatusLockError:
    case 82:  // lost position
    case engine::kStatusRecordInUse:
      return true;
    default:
      return false;
  }
}

int FirstFieldAfterRecordHead(const TvqTable& table) {
  for (int i = 0; i < table.vqFieldCount(); ++i) {
    if (table.vqFields(i)->FieldName() == u"RecordModified") return i + 1;
  }
  return 0;
}

void RollbackQuietly(TvqDatabase& database) {
  try {
    database.Rollback();
  } catch (...) {
    // The store's own failure is the one the caller must see.
  }
}

}  // namespace

struct TTableORMember::PostChanges {
  bool blockedChanged = false, nowBlocked = false;
  bool groupChanged = false;
  String oldGroup;
  bool activeChanged = false, nowActive = true;
};

TTableORMember::PostChanges TTableORMember::ReadChanges() const {
  PostChanges changes;
  const ARCustomerObject& row = *Obj();
  changes.nowBlocked = row.Blocked()->GetAsBoolean();
  changes.nowActive = !changes.nowBlocked;
  if (State() == dsInsert) return changes;
  auto* self = const_cast<TTableORMember*>(this);
  const TDataSetState saved = self->SetTempState(dsOldValue);
  bool oldBlocked = false;
  try {
    oldBlocked = row.Blocked()->GetAsBoolean();
    changes.oldGroup = row.Group()->GetAsString();
  } catch (...) {
    self->RestoreState(saved);
    throw;
  }
  self->RestoreState(saved);
  changes.blockedChanged = oldBlocked != changes.nowBlocked;
  changes.groupChanged = changes.oldGroup != row.Group()->GetAsString();
  // IsActive is the negation of Blocked.
  changes.activeChanged = changes.blockedChanged;
  return changes;
}

void TTableORMember::InternalPost() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ARCustomerObject& row = *Obj();
  const bool inserting = State() == dsInsert;
  const PostChanges changes = ReadChanges();
  const String number = row.Number()->GetAsString();
  const String newGroup = row.Group()->GetAsString();
  // Owned here and freed on every path, also when no mirror is written; a lent one is the save's.
  std::unique_ptr<TvqDefaultDatabase> ownedMain;
  TvqDefaultDatabase* main = company.LentMainCompanyDatabase();
  if (main == nullptr) {
    ownedMain = company.ORMainCompanyDatabase();
    main = ownedMain.get();
  }
  TvqDatabase& own = *Database();
  own.StartTransaction();
  bool mainStarted = false;
  try {
    if (main != nullptr) {
      const bool nested = !RollbackWouldDiscard(*main);
      main->StartTransaction();
      mainStarted = true;
      try {
        MirrorToMainCompany(*main);
      } catch (const EvqDatabaseError& error) {
        // Nested in a lent save's transaction, a rollback undoes nothing: a copy that failed part
        // way (the main company's fee rows renamed, its row locked) would stay half written in
        // the save. There the save fails instead and is rolled back whole.
        if (nested || !ToleratedMirrorError(error)) throw;
      }
    }
    if (!inserting && changes.blockedChanged) {
      company.ORLoggMemberToGroupFromActiveUnactive(number, !changes.nowBlocked, String());
    }
    TTableARCustomer::InternalPost();
    if (changes.blockedChanged) {
      WriteActionLog(kLogBlocked, changes.nowBlocked ? kLogNowBlocked : kLogNowUnblocked,
                     BlockChangeDesc);
    }
    if (changes.groupChanged) {
      WriteActionLog(kLogGroup, kLogGroupChanged,
                     FormatCatalogMessage(u"Flokkur félaga breytt frá %s til %s",
                                          {changes.oldGroup, newGroup}, 3043604));
    }
    if (company.GetGeCtrlNumber(kCtrlKeepFeesEnabled) == 0 && changes.activeChanged &&
        !changes.nowActive) {
      DisableFees();
      if (company.GetGeCtrlNumber(kCtrlNoPayerQuestion) == 0) AskAboutPayees();
    }
  } catch (...) {
    if (mainStarted) RollbackQuietly(*main);
    RollbackQuietly(own);
    throw;
  }
  try {
    own.Commit();
  } catch (...) {
    // A failed commit has ended its transaction already.
    if (mainStarted) RollbackQuietly(*main);
    throw;
  }
  if (!mainStarted) return;
  try {
    main->Commit();
  } catch (const Exception& error) {
    // Stored here without its mirror, as when the main row is locked.
    TraceText(TraceLevel::Warning, u"The member " + TrimLeftChar(number, u' ') +
                                       u" of company " + company.Company() +
                                       u" was stored without its copy in the main company " +
                                       main->Company() + u": " + error.Message());
  }
}

void TTableORMember::MirrorToMainCompany(TvqDefaultDatabase& main) {
  const ARCustomerObject& row = *Obj();
  auto& mainMembers = dynamic_cast<TTableARCustomer&>(tables::ARCustomerTable(main));
  ARCustomerObject& mainRow = *mainMembers.Obj();
  int32_t recType = row.RecType()->GetAsInteger();
  int32_t keptId = 0;
  const bool editing = main.CustomerExists(row.Number()->GetAsString(), false);
  if (editing) {
    mainMembers.Edit();
    keptId = mainMembers.RecordId()->GetAsInteger();
    if (mainRow.RecType()->GetAsInteger() == kCustomer) recType = kCustomerAndMember;
    if (main.GetGeCtrlNumber(kCtrlOnlyRecTypeInMain) != 0) {
      if (mainRow.RecType()->GetAsInteger() == recType) {
        mainMembers.Cancel();
      } else {
        mainRow.RecType()->SetAsInteger(recType);
        mainMembers.Post();
      }
      return;
    }
  } else {
    mainMembers.Insert();
  }
  try {
    for (int i = FirstFieldAfterRecordHead(*this); i < vqFieldCount(); ++i) {
      TvqField& from = *vqFields(i);
      if (from.IsLookup) continue;
      TvqField* to = mainMembers.vqFindField(from.FieldName());
      if (to != nullptr) to->SetAsVariant(from.GetAsVariant());
    }
    mainMembers.RecordId()->SetAsInteger(keptId);
    mainRow.RecType()->SetAsInteger(recType);
    mainMembers.Post();
  } catch (...) {
    mainMembers.Cancel();
    throw;
  }
}

void TTableORMember::WriteActionLog(int32_t type, int32_t subType, const String& detail) {
  TTableGeActionLogg& log = ActionLog();
  GeActionLoggObject& entry = *log.Obj();
  log.Insert();
  entry.LinkType()->SetAsInteger(TTableGeActionLogg::kCustomerLink);
  entry.LinkId()->SetAsInteger(RecordId()->GetAsInteger());
  entry.LinkLineId()->SetAsInteger(0);
  entry.ActionDate()->SetAsDateTime(Now());
  entry.ActionType()->SetAsInteger(type);
  entry.ActionSubType()->SetAsInteger(subType);
  entry.User()->SetAsString(Database()->UserId);
  entry.Detail()->SetAsString(detail);
  log.Post();
}

void TTableORMember::DisableFees() {
  TTableORMemberFee& fees = *OpenTableForDatabase(Database(), fFees, false);
  // Only the flags and the end date change: the fee rows' shown fields are not read.
  fees.SetBoolProp(tbpDoNotCalcFields, true);
  ORMemberFeeObject& fee = *fees.Obj();
  fees.SetIndexNumber(kFeesByMember);
  fees.SetRange({Variant::Str(Obj()->Number()->GetAsString())});
  const uint32_t today = DateTimeToDateRec(Date());
  try {
    for (fees.First(); !fees.Eof(); fees.Next()) {
      fees.Edit();
      fee.IsDisabled()->SetAsBoolean(true);
      if (fee.DateTo()->GetAsDate() == 0) fee.DateTo()->SetAsDate(today);
      fees.Post();
    }
  } catch (...) {
    fees.CancelRange();
    throw;
  }
  fees.CancelRange();
}

void TTableORMember::AskAboutPayees() {
  std::unique_ptr<StringList> payees =
      DefaultDatabase(*this).ORMemberIsPayerForAnother(Obj()->Number()->GetAsString());
  if (payees == nullptr) return;
  TTableARCustomerLookup& others = OtherMembers();
  ARCustomerObject& other = *others.Obj();
  others.SetIndexNumber(kByNumber);
  for (int i = 0; i < payees->Count(); ++i) {
    if (!others.Findkey({Variant::Str((*payees)[i])})) continue;
    if (other.Blocked()->GetAsBoolean() || !OnShowQuestionBox) continue;
    if (!OnShowQuestionBox(other.Name()->GetAsString() + u";" + other.Number()->GetAsString())) {
      continue;
    }
    others.Edit();
    other.Blocked()->SetAsBoolean(true);
    others.Post();
  }
}

}  // namespace brennic
