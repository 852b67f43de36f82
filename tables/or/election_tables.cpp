/*
 * Stores elections as a tree: a ballot has questions and voters, a question has answer options,
 * and a cast answer is reached from its voter through a link row keyed by a hash. The long texts
 * of ballots, questions and options are memo pages outside the rows; fMemos loads them in
 * DoLookupFields and writes them along with the row in InternalPost. Deletes clear dependent rows
 * and memos before the row itself, inside one transaction, and the ballot and question cascades go
 * through the registered table classes. Adding or removing a voter is also logged, both on the
 * customer and on the ballot.
 */
#include "tables/or/election_tables.h"

#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/password_helper.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "tables/company_table_setup.h"
#include "tables/cr/crm_person.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: memo kinds and pages, kinds of rows and log entries the ballots store.
constexpr int32_t kElectionTermsMemo = 200, kElectionInstructionsMemo = 201;
// The 201 here is a page number, unrelated to the memo kind of the same value above.
constexpr int32_t kElectionMemoPage = 0, kElectionOptionMemoPage = 201;
constexpr int32_t kElectionMemoAction = 0;
constexpr int32_t kBallotStatusClosedForEdit = 2;
constexpr int32_t kRegisteredWhileOpen = 1;
// Index numbers of four different tables. The values passed to SetRange or a cascade must follow
// the order of the index's fields, such as voter type first and ballot second for the voters.
constexpr int32_t kQuestionsByBallot = 2, kVotersByTypeAndBallot = 1, kLinksByHashAndBallot = 2,
                  kOptionsByHead = 0, kElectionAnswersById = 0;
constexpr int32_t kVoterCustomerLink = 1;
constexpr int32_t kVoterViewCustomers = 8448;
constexpr int32_t kVoterLogCustomer = 4, kVoterLogBallot = 6, kVoterLogAction = 8;
constexpr int32_t kLogVoterAdded = 14, kLogVoterAddedWhileOpen = 15, kLogVoterRemoved = 6;

// An empty date reads as zero. The tolerance keeps a rounding remainder in the double from passing
// as a real date.
bool ElectionDateIsZero(double value) { return std::fabs(value) < 1e-9; }

// The class registered under the name, so that whoever registers another (a stand-in) gets its
// rules on the cascades.
TableClassFactory ElectionTableClass(const String& name) {
  const TableClassInfo* info = FindTableClassByName(name);
  // A missing class stops the cascade with an exception. Going on would delete the parent and
  // leave its dependent rows behind.
  if (info == nullptr || info->create == nullptr) throw Exception(u"No table class " + name);
  return info->create;
}

}  // namespace

// --- ballots ---

TTableORElectionBallot::TTableORElectionBallot()
    : TBoundTable(u"COMPANY", IDTABLEORELECTIONBALLOT),
      fMemos({{u"Terms", u"Skilmálar", 3038740, kElectionTermsMemo, false},
              {u"Instructions", u"Leiðbeiningar", 3038741, kElectionInstructionsMemo, false}}) {}

// The memo fields go through three steps that build on each other: added here, found again in
// DoCreateFields and filled in DoLookupFields. Questions and options follow the same pattern.
void TTableORElectionBallot::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  fMemos.AddCalcFields(*this);
}

void TTableORElectionBallot::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Color()->SetDisplayLabel(FormatCatalogMessage(u"Litur", {}, 3038742));
  Obj()->Color()->FieldOptions = foColorCombox;
  fMemos.FindFields(*this);
}

void TTableORElectionBallot::DoLookupFields() {
  TBoundTable::DoLookupFields();
  const int32_t recordId = RecordId()->GetAsInteger();
  // The callback tells fMemos where each text lies: table, row id, memo kind and page.
  // InternalPost must give the same place, or a saved text would not be found on the next read.
  fMemos.Load(DefaultDatabase(*this), [&](size_t field) {
    return TMemoPlace{IDTABLEORELECTIONBALLOT, recordId, fMemos.MiscId(field), kElectionMemoPage};
  });
}

// The checks do not return early, so one attempt can meet several failures before the raise at the
// end. A new ballot needs a title and both dates and may not start in the past; for an edited one,
// what counts is whether it was closed for editing.
void TTableORElectionBallot::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORElectionBallotObject& row = *Obj();
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  const double dateFrom = row.DateFrom()->GetAsDateTime();
  const double dateTo = row.DateTo()->GetAsDateTime();
  if (State() == dsInsert) {
    if (OnlySpaces(row.Title()->GetAsString())) {
      messages.Fail(u"Titilsvæði má ekki vera autt.", 3039177, row.Title());
    }
    if (ElectionDateIsZero(dateFrom)) {
      messages.Fail(u"Byrjunardagsetning má ekki vera tóm.", 3039178, row.DateFrom());
    }
    if (ElectionDateIsZero(dateTo)) {
      messages.Fail(u"Lokadagsetning má ekki vera tóm.", 3039179, row.DateTo());
    }
    if (dateFrom < company.BallotClock()) {
      messages.Fail(u"Ekki er hægt að búa til kosningu sem er þegar hafin", 3039066,
                    row.DateFrom());
    }
  } else if (State() == dsEdit) {
    const int32_t status = row.Status()->GetAsInteger();
    int32_t storedStatus = 0;
    {
      // In this state the field gives its value from before the edit. The inner block ends the
      // detour at once, also when the read throws, so that the checks below see the edited values
      // again.
      const TDataSetState saved = SetTempState(dsOldValue);
      RestoreOnExit restore([this, saved] { RestoreState(saved); });
      storedStatus = row.Status()->GetAsInteger();
    }
    // The edit is refused only if the status was 2, stays 2 and the start has passed. An edit that
    // moves the status from 2 to another value gets through, which is how a running ballot is
    // opened for changes.
    if (storedStatus == kBallotStatusClosedForEdit && status == storedStatus &&
        company.BallotClock() > dateFrom) {
      messages.Fail(u"Kosning er nú þegar opin", 3038743, row.DateFrom());
    }
  }
  // Checked in every state; a ballot that starts and ends at the same moment passes.
  if (dateFrom > dateTo) {
    messages.Fail(u"Ekki er hægt að láta kosningu ljúka áður en hún hefst", 3039067,
                  row.DateTo());
  }
  messages.RaiseIfAny();
}

void TTableORElectionBallot::InternalPost() {
  // Set before each write, because the voters are indexed by type and ballot: InternalDelete
  // builds its voter key from this field, while DeleteActivePoll uses the constant.
  Obj()->VoterType()->SetAsInteger(kElectionVoterType);
  // The row's id is read inside the callback, not captured beforehand, so that the place follows
  // the row as it stands when the callback runs.
  fMemos.PostWithTexts(DefaultDatabase(*this), *Database(), kElectionMemoAction,
                       [this] { TBoundTable::InternalPost(); }, [this](size_t field) {
                         return TMemoPlace{IDTABLEORELECTIONBALLOT, RecordId()->GetAsInteger(),
                                           fMemos.MiscId(field), kElectionMemoPage};
                       });
}

void TTableORElectionBallot::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t recordId = RecordId()->GetAsInteger();
  // Questions and voters hold their ballot as text, so the id 12 becomes the key "12".
  const Variant ballot = Variant::Str(IntToStr(recordId));
  RunInTransaction(*Database(), [&] {
    company.TableDeleteTransactions(ElectionTableClass(u"_TTableORElectionHead"), kQuestionsByBallot,
                                    {ballot});
    company.TableDeleteTransactions(ElectionTableClass(u"_TTableORElectionVoter"),
                                    kVotersByTypeAndBallot,
                                    {Variant::Integer(Obj()->VoterType()->GetAsInteger()), ballot});
    // The dependent rows are deleted first, while the ballot's id and voter type can still be
    // read. The two -1 arguments single out no memo kind or page.
    company.DeleteGeMemo(IDTABLEORELECTIONBALLOT, recordId, Database(), -1, -1);
    TBoundTable::InternalDelete();
  });
}

// Removes the ballot's voters, not the ballot or its questions. Each voter goes through
// TTableORElectionVoter::InternalDelete, so its cast answers go too and the removal is logged.
void TTableORElectionBallot::DeleteActivePoll() {
  TTableORElectionVoter voters;
  voters.SetDatabase(Database());
  voters.Open();
  const Variant type = Variant::Integer(kElectionVoterType);
  const Variant ballot = Variant::Str(IntToStr(RecordId()->GetAsInteger()));
  voters.SetIndexNumber(kVotersByTypeAndBallot);
  voters.SetRange({type, ballot}, {type, ballot});
  // Each delete takes the current row out of the range, so the loop goes back to the first row
  // instead of stepping on, and ends when the range is empty.
  for (voters.First(); !voters.Eof() && !voters.IsEmpty(); voters.First()) voters.Delete();
}

// --- questions ---

TTableORElectionHead::TTableORElectionHead()
    : fMemos({{u"Terms", u"Skilmálar", 3038810, kElectionTermsMemo, false},
              {u"Instructions", u"Leiðbeiningar", 3038811, kElectionInstructionsMemo, false}}) {
  SetUpCompanyTable(*this, IDTABLEORELECTIONHEAD);
}

// Looked up by name on each call, so a class registered later under that name is used. The result
// is null if there is none, unlike ElectionTableClass, which throws.
const TableClassInfo* TTableORElectionHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableORElectionLine");
}

void TTableORElectionHead::DoCreateCalcFields() {
  BaseHeadTable::DoCreateCalcFields();
  fMemos.AddCalcFields(*this);
}

void TTableORElectionHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  // fObj is bound to the fields here, after the base class has built them, and can be used only
  // from this point on.
  BindRecordObject(*this, fObj);
  fObj->BallotId()->Viewid = IDTABLEORELECTIONBALLOT;
  fMemos.FindFields(*this);
}

void TTableORElectionHead::DoLookupFields() {
  BaseHeadTable::DoLookupFields();
  const int32_t recordId = RecordId()->GetAsInteger();
  fMemos.Load(DefaultDatabase(*this), [&](size_t field) {
    return TMemoPlace{IDTABLEORELECTIONHEAD, recordId, fMemos.MiscId(field), kElectionMemoPage};
  });
}

void TTableORElectionHead::InternalPost() {
  fMemos.PostWithTexts(DefaultDatabase(*this), *Database(), kElectionMemoAction,
                       [this] { BaseHeadTable::InternalPost(); }, [this](size_t field) {
                         return TMemoPlace{IDTABLEORELECTIONHEAD, RecordId()->GetAsInteger(),
                                           fMemos.MiscId(field), kElectionMemoPage};
                       });
}

void TTableORElectionHead::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t recordId = RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    // The options must go through their own class: their texts are filed under the option table's
    // id, which the memo delete below, made with the question table's id, does not reach.
    company.TableDeleteTransactions(ElectionTableClass(u"_TTableORElectionLine"), kOptionsByHead,
                                    {Variant::Integer(recordId)}, this);
    company.DeleteGeMemo(IDTABLEORELECTIONHEAD, recordId, Database(), -1, -1);
    BaseHeadTable::InternalDelete();
  });
}

// --- answer options ---

TTableORElectionLine::TTableORElectionLine()
    : fMemos({{u"ExtraDescription", u"Aukalýsing", 3039474, 0, false}}) {
  // The memo kind of 0 given above is not used as a place: the callbacks below ignore the field
  // index and put the option's line number where the other tables put the kind.
  SetUpCompanyTable(*this, IDTABLEORELECTIONLINE);
  SetSeqNumberIndexNumber(kOptionsByHead);
}

void TTableORElectionLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  fMemos.AddCalcFields(*this);
}

void TTableORElectionLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fMemos.FindFields(*this);
}

// An option's text is kept under its question, told apart by the option's line number.
void TTableORElectionLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  const int32_t head = fObj->HeadId()->GetAsInteger();
  const int32_t line = fObj->SequenceNumber()->GetAsInteger();
  fMemos.Load(DefaultDatabase(*this), [&](size_t) {
    return TMemoPlace{IDTABLEORELECTIONLINE, head, line, kElectionOptionMemoPage};
  });
}

// Question id and line number are read when the callback asks for the place, and must lead to the
// page that DoLookupFields reads.
void TTableORElectionLine::InternalPost() {
  fMemos.PostWithTexts(DefaultDatabase(*this), *Database(), kElectionMemoAction,
                       [this] { BaseLineTable::InternalPost(); }, [this](size_t) {
                         return TMemoPlace{IDTABLEORELECTIONLINE, fObj->HeadId()->GetAsInteger(),
                                           fObj->SequenceNumber()->GetAsInteger(),
                                           kElectionOptionMemoPage};
                       });
}

void TTableORElectionLine::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    // The line number limits the delete to this option. With -1 there, as in the other tables, the
    // texts of the question's other options would be at risk, since they share the same row id.
    company.DeleteGeMemo(IDTABLEORELECTIONLINE, fObj->HeadId()->GetAsInteger(), Database(),
                         fObj->SequenceNumber()->GetAsInteger(), -1);
    BaseLineTable::InternalDelete();
  });
}

// --- cast answers and their links ---

TTableORElectionAnswer::TTableORElectionAnswer()
    : TBoundTable(u"COMPANY", IDTABLEORELECTIONANSWER) {}

void TTableORElectionAnswer::InternalPost() {
  RunInTransaction(*Database(), [&] { TBoundTable::InternalPost(); });
}

void TTableORElectionAnswer::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // When a voter is deleted this runs inside the transaction already started on the same database,
  // so RunInTransaction has to cope with nesting.
  RunInTransaction(*Database(), [&] {
    company.DeleteGeMemo(IDTABLEORELECTIONANSWER, RecordId()->GetAsInteger(), Database(), -1, -1);
    TBoundTable::InternalDelete();
  });
}

TTableORElectionVoterAnswerLink::TTableORElectionVoterAnswerLink()
    : TBoundTable(u"COMPANY", IDTABLEORELECTIONVOTERANSWERLINK) {}

// --- voters ---

TTableORElectionVoter::TTableORElectionVoter()
    : TBoundTable(u"COMPANY", IDTABLEORELECTIONVOTER),
      fCRMPerson(std::make_unique<TCRMPerson>(*this)) {}

// Defined here, where TCRMPerson is a complete type, which destroying the owned object requires.
TTableORElectionVoter::~TTableORElectionVoter() = default;

void TTableORElectionVoter::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  // The customer's details are left to fCRMPerson. It needs the same three calls as the table's
  // own fields, in the same order: create the calculated fields, find them, look them up.
  fCRMPerson->DoCreateCalcFields(String(), String());
  AddLookupField(u"BallotTitle", FormatCatalogMessage(u"Kosning", {}, 3038973), ftString, 100,
                 nullptr, false, 0, 0);
}

void TTableORElectionVoter::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fCRMPerson->DoCreateFields();
  ORElectionVoterObject& row = *Obj();
  row.BallotId()->Viewid = IDTABLEORELECTIONBALLOT;
  // The number is right-justified, so it can carry leading spaces; VoterHash strips them.
  row.Number()->StringRJust = true;
  row.Number()->Viewid = kVoterViewCustomers;
  for (TvqField* hidden : {row.HasVoted(), row.VotingDate(), row.VoterSalt()}) HideField(hidden);
  fBallotTitle = vqFieldByName(u"BallotTitle", true);
}

void TTableORElectionVoter::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The exists call also places the company's ballot table on the ballot found, and the title is
  // read from there. The two must stay together, with nothing in between that moves that table.
  if (fBallotTitle != nullptr && fBallotTitle->Active() &&
      company.ORElectionBallotExists(Obj()->BallotId()->GetAsString(), false)) {
    fBallotTitle->SetAsString(
        tables::ORElectionBallotTable(company).vqFieldByName(u"Title")->GetAsString());
  }
  fCRMPerson->DoOnLookupfields(kVoterCustomerLink, Obj()->Number()->GetAsString(), String());
}

// The key under which the voter's links are stored: the number without leading spaces, followed
// directly by the salt as text, then MD5 in hex. Number "  42" with salt 17 hashes "4217". Any
// change to this text, even in how the salt is formatted, would leave the links already stored out
// of reach.
String TTableORElectionVoter::VoterHash() const {
  const String text = TrimLeftChar(Obj()->Number()->GetAsString(), u' ') +
                      FloatToStr(Obj()->VoterSalt()->GetAsFloat());
  return MD5HexText(ToAnsi(text));
}

// Gives the title with the id in brackets, such as "Board [12]", or the bare id if the ballot is
// not found, so that a log text can still be written.
String TTableORElectionVoter::BallotCaption() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String ballotId = Obj()->BallotId()->GetAsString();
  if (!company.ORElectionBallotExists(ballotId, false)) return ballotId;
  return tables::ORElectionBallotTable(company).vqFieldByName(u"Title")->GetAsString() + u" [" +
         ballotId + u"]";
}

void TTableORElectionVoter::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  ORElectionVoterObject& row = *Obj();
  // Tested only for a new row, as an edited voter would find itself in the ballot.
  if (State() == dsInsert &&
      DefaultDatabase(*this).ORElectionVoterExistsInBallot(row.Number()->GetAsString(),
                                                           row.BallotId()->GetAsString(), false)) {
    messages.Fail(u"Kjósandi er nú þegar til staðar í kosningu.", 3039181, row.Number());
  }
  messages.RaiseIfAny();
}

void TTableORElectionVoter::InternalPost() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORElectionVoterObject& row = *Obj();
  // Decided before the write so that the type is stored with the row. An edit keeps the type it
  // has, even if the ballot has opened since.
  if (State() == dsInsert && company.BallotIsOpen(row.BallotId()->GetAsString(), 0)) {
    row.RegistrationType()->SetAsInteger(kRegisteredWhileOpen);
  }
  RunInTransaction(*Database(), [&] {
    TBoundTable::InternalPost();
    const String number = row.Number()->GetAsString();
    // Leaves only the lambda: a voter who is not a customer is still written, but nothing is
    // logged.
    if (!company.CustomerExists(number, false)) return;
    const int32_t customer = tables::ARCustomerTable(company).vqFieldByName(u"RecordId")->GetAsInteger();
    const bool whileOpen = row.RegistrationType()->GetAsInteger() == kRegisteredWhileOpen;
    // A text already in fComment is logged as it stands; the standard wording fills in only for an
    // empty one.
    if (fComment.empty()) {
      fComment = whileOpen ? FormatCatalogMessage(u"Kjósandi kærður inn á kosningu: %s",
                                                  {BallotCaption()}, 3039333)
                           : FormatCatalogMessage(u"Kjósanda bætt við kosningu: %s",
                                                  {BallotCaption()}, 3039334);
    }
    LogVoterAction(customer, whileOpen ? kLogVoterAddedWhileOpen : kLogVoterAdded);
  });
}

void TTableORElectionVoter::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    // A salt of zero, within the tolerance, means there are no answers to look for. The answers go
    // before the row, because the hash is made from the row's number and salt.
    if (std::fabs(Obj()->VoterSalt()->GetAsFloat()) >= 0.0001) DeleteCastAnswers();
    const bool found = company.CustomerExists(Obj()->Number()->GetAsString(), false);
    // Customer and comment are settled before the delete and used after it. The id must be read
    // right after CustomerExists, which leaves the customer table on the row found.
    const int32_t customer =
        found ? tables::ARCustomerTable(company).vqFieldByName(u"RecordId")->GetAsInteger() : 0;
    if (fComment.empty()) {
      fComment = FormatCatalogMessage(u"Kjósanda eytt úr kosningu: %s", {BallotCaption()}, 3039332);
    }
    TBoundTable::InternalDelete();
    if (found) LogVoterAction(customer, kLogVoterRemoved);
  });
}

void TTableORElectionVoter::DeleteCastAnswers() {
  TTableORElectionVoterAnswerLink links;
  // Both tables use the voter's own database, so that their deletes belong to the transaction
  // InternalDelete has started.
  links.SetDatabase(Database());
  links.Open();
  TTableORElectionAnswer answers;
  answers.SetDatabase(Database());
  answers.Open();
  answers.SetIndexNumber(kElectionAnswersById);
  const Variant hash = Variant::Str(VoterHash());
  const Variant ballot = Variant::Str(Obj()->BallotId()->GetAsString());
  links.SetIndexNumber(kLinksByHashAndBallot);
  links.SetRange({hash, ballot}, {hash, ballot});
  for (links.First(); !links.Eof() && !links.IsEmpty(); links.First()) {
    // The answer goes before its link, because the link holds the id that leads to it. A link
    // whose answer is gone is still deleted, without which the loop would meet it again forever.
    if (answers.Findkey({Variant::Integer(links.Obj()->AnswerId()->GetAsInteger())})) {
      answers.Delete();
    }
    links.Delete();
  }
}

void TTableORElectionVoter::LogVoterAction(int32_t customerRecordId, int32_t actionSubType) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t ballot = StrToIntDef(Obj()->BallotId()->GetAsString(), 0);
  // Two entries with the same text: the first is filed under the customer, the second under the
  // ballot with the customer as the related id. A ballot id that is not a number is logged as 0.
  company.CreateGeActionLogg(kVoterLogCustomer, customerRecordId, 0, kVoterLogAction, actionSubType,
                             fComment, Database(), String());
  company.CreateGeActionLogg(kVoterLogBallot, ballot, customerRecordId, kVoterLogAction, actionSubType,
                             fComment, Database(), String());
}

}  // namespace brennic
