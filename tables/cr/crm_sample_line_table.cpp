/*
 * Keeps the lines of a sample, each pointing to a party of some type, and shows that party's data
 * beside the line. When linked to a head table it follows the head's current row and keeps the
 * head's count in step as lines are added and deleted. Two person objects add and fill the party
 * fields, one for the party and one for its customer, while sample, membership and application
 * data are read through helper tables opened when needed. Those look-ups run only for active
 * fields, so unused columns cost no reads.
 */
#include "tables/cr/crm_sample_line_table.h"

#include <algorithm>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "records/definitions/generated/or_records.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_sample_head_table.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/ge/action_logg_table.h"
#include "tables/or/application_head_table.h"
#include "tables/or/generated/least_tables.h"
#include "tables/or/membership_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the views of customers and of the parties of every link type, and the link types
// the lookups tell apart.
constexpr int32_t kCustomerView = 8448;
constexpr int32_t kSampleLinePartyView = 13568;
constexpr int32_t kCustomerParty = 1, kWorkplaceParty = 5, kMemberParty = 11;
constexpr int32_t kSampleLinesOfSample = 1;  // (SampleRecordId, LineId)
constexpr int32_t kSamplesById = 0;
constexpr int32_t kMembershipsByMember = 2;   // (Member, DateTo)
constexpr int32_t kApplicationsByNumber = 1;

// One calculated text field: its name, size, caption and the caption's catalog number.
struct SampleLineCalcField {
  const char16_t* name;
  int32_t size;
  const char16_t* caption;
  int32_t captionId;
};
// The order must match the array of members in DoCreateFields, which pairs the two by position.
constexpr SampleLineCalcField kSampleFields[] = {
    {u"Sample", 21, u"Úrtak", 3021935},
    {u"SampleDescription", 61, u"Úrtaklýsing", 3021936},
    {u"SampleCampaignId", 21, u"Herferð", 3021937},
};
// Read by position: entry 0 is the membership number, entries 1 to 4 the attachments in order. A
// new entry belongs at the end.
constexpr SampleLineCalcField kLookupFields[] = {
    {u"MemberShipNumber", 13, u"Félaganúmer", 3027195},
    {u"AppNeedAttachment1", 2, u"Vantar skjal 1", 3027196},
    {u"AppNeedAttachment2", 2, u"Vantar skjal 2", 3027197},
    {u"AppNeedAttachment3", 2, u"Vantar skjal 3", 3027198},
    {u"AppNeedAttachment4", 2, u"Vantar skjal 4", 3027199},
};

String WithoutLeadingBlanks(const String& text) { return TrimLeftChar(text, u' '); }

}  // namespace

TTableCRSampleLine::TTableCRSampleLine()
    : TBoundTable(u"COMPANY", IDTABLECRSAMPLELINE),
      fCRMPerson(std::make_unique<TCRMPerson>(*this)),
      fCRMCustomer(std::make_unique<TCRMPerson>(*this)) {
  SetSeqNumberIndexNumber(kSampleLinesOfSample);
}

TTableCRSampleLine::~TTableCRSampleLine() {
  // Unlinks before anything is freed; the head's scroll handler holds a pointer to this table and
  // must not outlive it.
  ActiveMaster(nullptr);
  TvqDatabase* database = Database();
  crm::FreeOwned(fTableGeActionLogg, database);
  crm::FreeOwned(fmyTableCRSampleHead, database);
  crm::FreeOwned(fTableORApplicationHead, database);
  crm::FreeOwned(fTableORMemberShip, database);
}

// Links this table to a head, or with null only unlinks. The former head is released completely
// first, so no two heads scroll the same lines. No range is set here; that happens when the head
// next scrolls.
void TTableCRSampleLine::ActiveMaster(TTableCRSampleHead* head) {
  if (fTableCRSampleHeadMaster != nullptr) {
    fTableCRSampleHeadMaster->SetLineSlave(nullptr);
    fTableCRSampleHeadMaster->InternalAfterScroll = nullptr;
    fTableCRSampleHeadMaster = nullptr;
  }
  if (head == nullptr) return;
  fTableCRSampleHeadMaster = head;
  head->SetLineSlave(this);
  head->InternalAfterScroll = [this](TvqTable&) { AfterMasterScroll(); };
}

// Ranged on the sample's lines (the file's first index is the record id).
void TTableCRSampleLine::AfterMasterScroll() {
  if (fTableCRSampleHeadMaster == nullptr) return;
  SetIndexNumber(kSampleLinesOfSample);
  const Variant head = Variant::Integer(fTableCRSampleHeadMaster->Obj()->RecordId()->GetAsInteger());
  // A range on the first key part alone takes in every LineId of the sample: head record 7 shows
  // all rows whose SampleRecordId is 7.
  SetRange({head}, {head});
  First();
}

void TTableCRSampleLine::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  fCRMPerson->DoCreateCalcFields(String(), String());
  // Both person objects add the same definitions to this one table, and the prefix keeps the names
  // apart: a suffix X becomes X for the party and CustomerX for the customer.
  fCRMCustomer->DoCreateCalcFields(u"Customer", FormatCatalogMessage(u"Skuldun.", {}, 3023022));
  for (const SampleLineCalcField& def : kSampleFields) {
    AddLookupField(def.name, FormatCatalogMessage(def.caption, {}, def.captionId), ftString,
                   def.size, nullptr, false, 0, 0);
  }
  for (const SampleLineCalcField& def : kLookupFields) {
    AddLookupField(def.name, FormatCatalogMessage(def.caption, {}, def.captionId), ftString,
                   def.size, nullptr, false, 0, 0);
  }
}

void TTableCRSampleLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  CRSampleLineObject& row = *Obj();
  // Each person object finds its fields by the prefix it stored in DoCreateCalcFields, so that
  // step must have run.
  fCRMPerson->DoCreateFields();
  fCRMCustomer->DoCreateFields();
  TvqField** sampleFields[] = {&fSample, &fSampleDescription, &fSampleCampaignId};
  for (size_t i = 0; i < std::size(kSampleFields); ++i) {
    TvqField* field = vqFieldByName(kSampleFields[i].name, true);
    *sampleFields[i] = field;
    // The sample's fields are read by the line's SampleRecordId.
    field->OnActivate = [this](TvqField&) { Obj()->SampleRecordId()->SetActive(true); };
  }
  row.Customer()->StringRJust = true;
  row.Customer()->Viewid = kCustomerView;
  row.Member()->Viewid = kSampleLinePartyView;
  // These three fields decide which party DoLookupFields shows, so a change of any of them
  // concerns the look-ups.
  for (TvqField* party : {row.Customer(), row.Member(), row.MemberType()}) {
    party->LookupChangeField = true;
  }
  fMemberShipNumber = vqFieldByName(kLookupFields[0].name, true);
  // Shifted by one, because entry 0 of the list is the membership number.
  for (int i = 0; i < 4; ++i) fAppNeedAttachment[i] = vqFieldByName(kLookupFields[i + 1].name, true);
}

void TTableCRSampleLine::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  CRSampleLineObject* row = Obj();
  if (row == nullptr) return;
  if (&field == row->MemberType()) {
    // A number belongs to the type it was entered for, so a new type empties it.
    row->Member()->SetAsString(String());
  } else if (&field == row->Member()) {
    const String typed = field.GetAsString();
    const String stored = WithoutLeadingBlanks(typed);
    // Written back only if something was stripped. Setting the field may bring the change here
    // again; the second time "123" equals its stripped form and the chain ends, where "  123" was
    // rewritten once.
    if (stored != typed) field.SetAsString(stored);
  }
}

void TTableCRSampleLine::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  // The calculation may be asked for before DoCreateFields has fetched the fields.
  if (fSample == nullptr) return;
  if (!fSample->Active() && !fSampleDescription->Active() && !fSampleCampaignId->Active()) return;
  TTableCRSampleHead* heads = OpenTableForDatabase(Database(), fmyTableCRSampleHead, false);
  // Reads through a head table of its own, so it works without a linked head and does not move
  // that one. If the sample is not found the three fields are left unfilled.
  if (!crm::PositionOn(*heads, kSamplesById, {Obj()->SampleRecordId()->GetAsInteger()})) return;
  fSample->SetAsString(heads->Obj()->Sample()->GetAsString());
  fSampleDescription->SetAsString(heads->Obj()->Description()->GetAsString());
  fSampleCampaignId->SetAsString(heads->Obj()->CampaignId()->GetAsString());
}

void TTableCRSampleLine::DoLookupFields() {
  TBoundTable::DoLookupFields();
  CRSampleLineObject* row = Obj();
  if (row == nullptr) return;
  const int32_t memberType = row->MemberType()->GetAsInteger();
  if (fCRMPerson->Active()) {
    // A workplace is known by its customer and number together, so the customer goes along as
    // owner. The customer's own fields are then filled too, if they are active and the number is
    // not blank.
    if (memberType == kWorkplaceParty) {
      const String customer = row->Customer()->GetAsString();
      fCRMPerson->DoOnLookupfields(kWorkplaceParty, row->Member()->GetAsString(), customer);
      if (fCRMCustomer->Active() && !WithoutLeadingBlanks(customer).empty()) {
        fCRMCustomer->DoOnLookupfields(kCustomerParty, customer, String());
      }
    } else {
      // For the other party types the line's family number is passed in the owner's place.
      fCRMPerson->DoOnLookupfields(memberType, row->Member()->GetAsString(),
                                   row->FamilyNumber()->GetAsString());
    }
  }
  // Membership and attachments are looked up for customers and members alone; other party types
  // end here.
  if (memberType != kCustomerParty && memberType != kMemberParty) return;
  if (fMemberShipNumber->Active()) LookupMembership();
  // One active attachment field is enough to read the application, since a single row answers for
  // all four.
  if (std::any_of(std::begin(fAppNeedAttachment), std::end(fAppNeedAttachment),
                  [](const TvqField* field) { return field->Active(); })) {
    LookupAttachments();
  }
}

// Walks backwards from the member's first row as the old releases did, so only that row is
// looked at.
void TTableCRSampleLine::LookupMembership() {
  TTableORMemberShip& memberships = *OpenTableForDatabase(Database(), fTableORMemberShip, false);
  // Both sides are compared without leading blanks, so padded and unpadded forms of a number count
  // as the same member.
  const String member = WithoutLeadingBlanks(Obj()->Member()->GetAsString());
  memberships.SetIndexNumber(kMembershipsByMember);
  memberships.FindNearest({Variant::Str(Obj()->Member()->GetAsString())}, true);
  // Ends at either end of the file or at the first row of another member; the field then stays
  // unfilled.
  while (!memberships.Bof() && !memberships.Eof() &&
         CompareTextIcelandic(WithoutLeadingBlanks(memberships.Obj()->Member()->GetAsString()),
                              member) == 0) {
    const String number = memberships.Obj()->MembershipNumber()->GetAsString();
    if (!number.empty()) {
      fMemberShipNumber->SetAsString(number);
      return;
    }
    memberships.Prior();
  }
}

void TTableCRSampleLine::LookupAttachments() {
  const int32_t application = Obj()->ApplicationNumber()->GetAsInteger();
  // Number 0 stands for a line without an application, so no search is made.
  if (application == 0) return;
  TTableORApplicationHead& heads = *OpenTableForDatabase(Database(), fTableORApplicationHead, false);
  heads.SetIndexNumber(kApplicationsByNumber);
  if (!heads.Findkey({Variant::Integer(application)})) return;
  const ORApplicationHeadObject& found = *heads.Obj();
  TvqField* attached[] = {found.AttachmentData1(), found.AttachmentData2(),
                          found.AttachmentData3(), found.AttachmentData4()};
  for (int i = 0; i < 4; ++i) {
    // The mark means missing, so it is set where the application has no attachment: with 1 and 3
    // present, fields 2 and 4 get an X. Present attachments write nothing.
    if (!attached[i]->GetAsBoolean()) fAppNeedAttachment[i]->SetAsString(u"X");
  }
}

void TTableCRSampleLine::InternalDelete() {
  TvqDatabase& own = *Database();
  // The key is built before the deletion, while the row can still be read. Its last part is the
  // line's own RecordId, so log rows of the sample and of other lines are kept.
  const std::vector<Variant> logRows{Variant::Integer(kCrmSampleLogLink),
                                     Variant::Integer(Obj()->SampleRecordId()->GetAsInteger()),
                                     Variant::Integer(Obj()->RecordId()->GetAsInteger())};
  RunInTransaction(own, [&] {
    crm::DeleteRangeOf(*OpenTableForDatabase(&own, fTableGeActionLogg, false), kCrmSampleLogIndex,
                       logRows);
    if (TTableCRSampleHead* head = fTableCRSampleHeadMaster) {
      // EditMaster and PostMaster enclose the change so that an edit the user has open on the head
      // survives it: a count of 5 is stored as 4 and the edit goes on. Without a linked head the
      // count is not touched.
      head->EditMaster();
      head->Obj()->Count_()->SetAsInteger(head->Obj()->Count_()->GetAsInteger() - 1);
      head->PostMaster();
    }
    TBoundTable::InternalDelete();
  });
}

void TTableCRSampleLine::InternalPost() {
  // Read before posting, since the state no longer tells a new line from a changed one afterwards.
  // Only a new line raises the count; saving an existing one leaves it.
  const bool inserting = State() == dsInsert;
  // Count and line are stored in one transaction, so that neither is kept without the other.
  RunInTransaction(*Database(), [&] {
    if (inserting && fTableCRSampleHeadMaster != nullptr) {
      TTableCRSampleHead& head = *fTableCRSampleHeadMaster;
      head.EditMaster();
      head.Obj()->Count_()->SetAsInteger(head.Obj()->Count_()->GetAsInteger() + 1);
      head.PostMaster();
    }
    TBoundTable::InternalPost();
  });
}

}  // namespace brennic
