/*
 * Binds the small education and points registers to their tables in the company database and adds
 * what goes beyond plain storage. The institution table does the most: it adds three fields filled
 * by code, and writes or deletes its two texts in the same transaction as the row. The point rules
 * check their references before a write and can clear members' initial points on delete. Overrides
 * call the base class first when building, filling or checking, and last when deleting, since the
 * cleanup reads the row's id.
 */
#include "tables/or/course_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/icelandic_collation.h"
#include "platform/numbers.h"
#include "records/values/generated/value_objects.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: where an institution keeps its comment and its activity text (page 0 of each).
constexpr int32_t kInstitutionCommentMemo = 300;
constexpr int32_t kInstitutionInfoMemo = 500;
constexpr int32_t kInstitutionMemoPage = 0;
constexpr int32_t kInstitutionMemoSize = 2001;
constexpr int32_t kInstitutionCitySize = 41;
// The memo action the institution's pages are stored with.
constexpr int32_t kInstitutionMemoAction = 0;
// PERSISTENT: the rule type that gives a member sub-group its initial points.
constexpr int32_t kPointRuleSubGroupType = 3;
// Unlike the other views set on fields in these tables, these two are not table ids.
constexpr int32_t kWorkOrganisationUrlView = 1030;
constexpr int32_t kWorkOrganisationEmailView = 1031;

}  // namespace

TTableORGraduation::TTableORGraduation() : TBoundTable(u"COMPANY", IDTABLEORGRADUA) {}

void TTableORGraduation::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Alias()->Viewid = IDTABLEORGRADUA;
}

TTableORInstitution::TTableORInstitution() : TBoundTable(u"COMPANY", IDTABLEORINSTIT) {}

// The names given here are the ones DoCreateFields looks up, so a rename must be made in both
// places. City is then filled in DoOnCalcFields and the two texts in DoLookupFields.
void TTableORInstitution::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"City", FormatCatalogMessage(u"Staður", {}, 3022741), ftString,
                 kInstitutionCitySize, nullptr, false, 0, 0);
  AddLookupField(u"CommentText", FormatCatalogMessage(u"Athugasemd", {}, 3047596), ftString,
                 kInstitutionMemoSize, nullptr, false, 0, 0);
  AddLookupField(u"InfoText", FormatCatalogMessage(u"Starfsemi", {}, 3047597), ftString,
                 kInstitutionMemoSize, nullptr, false, 0, 0);
}

void TTableORInstitution::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORInstitutionObject& row = *Obj();
  row.Connection()->Viewid = IDTABLEORINSTIT;
  for (TvqField* hidden : {row.Date1(), row.Date2(), row.Bool1(), row.Bool2(), row.Bool3(),
                           row.Bool4(), row.Bool5()}) {
    HideField(hidden);
  }
  fCity = vqFieldByName(u"City", true);
  fCommentText = vqFieldByName(u"CommentText", true);
  fInfoText = vqFieldByName(u"InfoText", true);
  for (TvqField* memo : {fCommentText, fInfoText}) {
    // DoLookupFields skips an inactive field, so the texts have to be switched on here to be
    // loaded at all.
    memo->SetActive(true);
    // An edit of a text alone must count as a change to the row, because the text is stored from
    // InternalPost.
    memo->RecordModifiedOnChange = true;
  }
}

void TTableORInstitution::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  if (fCity != nullptr && fCity->Active()) {
    fCity->SetAsString(DefaultDatabase(*this).PostCodeName(Obj()->ZipCode()->GetAsString()));
  }
}

void TTableORInstitution::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t recordId = Obj()->RecordId()->GetAsInteger();
  for (auto [memo, miscId] : {std::pair{fCommentText, kInstitutionCommentMemo},
                              std::pair{fInfoText, kInstitutionInfoMemo}}) {
    if (memo == nullptr || !memo->Active()) continue;
    memo->SetAsString(company.GetGeMemo(IDTABLEORINSTIT, recordId, miscId, kInstitutionMemoPage));
    // Loading is not an edit. Were the flag left on, InternalPost would take the loaded text for a
    // change and write the page again on each post.
    memo->SetModified(false);
  }
}

void TTableORInstitution::InternalPost() {
  // The write reads the row back into the buffer: the edited texts are taken before it.
  const bool commentChanged = fCommentText != nullptr && fCommentText->Modified();
  const bool infoChanged = fInfoText != nullptr && fInfoText->Modified();
  // The flag, not the text, tells an untouched field from a cleared one. A cleared comment gives
  // true and an empty string, so its page is deleted; an untouched one gives false and an empty
  // string, so its page is left alone.
  const String comment = commentChanged ? fCommentText->GetAsString() : String();
  const String info = infoChanged ? fInfoText->GetAsString() : String();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    // The row goes first: its RecordId is read only afterwards, so that a new institution's pages
    // are filed under the id it was stored with.
    TBoundTable::InternalPost();
    const int32_t recordId = Obj()->RecordId()->GetAsInteger();
    // A blank text deletes the page.
    if (commentChanged) {
      company.InsertUpdateGeMemo(IDTABLEORINSTIT, recordId, kInstitutionCommentMemo,
                                 kInstitutionMemoPage, comment, String(), kInstitutionMemoAction,
                                 Database());
    }
    if (infoChanged) {
      company.InsertUpdateGeMemo(IDTABLEORINSTIT, recordId, kInstitutionInfoMemo,
                                 kInstitutionMemoPage, info, String(), kInstitutionMemoAction,
                                 Database());
    }
  });
}

void TTableORInstitution::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    // The pages are found by the row's id, so they go while the row is still current. The two -1
    // arguments single out no memo kind or page.
    company.DeleteGeMemo(IDTABLEORINSTIT, Obj()->RecordId()->GetAsInteger(), Database(), -1, -1);
    TBoundTable::InternalDelete();
  });
}

TTableORMemberPointsTrans::TTableORMemberPointsTrans()
    : TBoundTable(u"COMPANY", IDTABLEORMEMBERPOINTSTRANS) {}

TTableORMemberPointCalcRules::TTableORMemberPointCalcRules()
    : TBoundTable(u"COMPANY", IDTABLEORMEMBERPOINTCALRULES) {}

void TTableORMemberPointCalcRules::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->FundCode()->Viewid = IDTABLEDOFUNDS;
}

void TTableORMemberPointCalcRules::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORMemberPointCalcRulesObject& rule = *Obj();
  TValidationMessages messages(*this);
  // An open end (0) lies below any start.
  if (rule.DateTo()->GetAsInteger() < rule.DateFrom()->GetAsInteger()) {
    messages.Fail(u"Dags. til má ekki vera lægri en dags. frá", 3038168, rule.DateFrom());
  }
  const String fundCode = rule.FundCode()->GetAsString();
  // An empty fund is allowed and not looked up; the same goes for sub-group 0 below.
  if (CompareTextIcelandic(fundCode, String()) != 0 && !company.ORFundExists(fundCode, false)) {
    messages.Fail(u"Sjóður er ekki til", 3043197, rule.FundCode());
  }
  const int32_t subGroup = rule.SubGroupID()->GetAsInteger();
  if (subGroup != 0 && !company.ORSubGroupExists(subGroup, false)) {
    messages.Fail(u"Undirhópur er ekki til", 3047598, rule.SubGroupID());
  }
  // Raised once at the end, so that one attempt runs all three checks.
  messages.RaiseIfAny();
}

void TTableORMemberPointCalcRules::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    ORMemberPointCalcRulesObject& rule = *Obj();
    company.DeleteGeMemo(IDTABLEORMEMBERPOINTCALRULES, rule.RecordId()->GetAsInteger(),
                         Database(), -1, -1);
    // The order of the tests matters: the question is put only for a sub-group rule, and calling
    // an empty std::function would throw.
    if (rule.RuleType()->GetAsInteger() == kPointRuleSubGroupType && OnShowQuestionBox &&
        OnShowQuestionBox(IntToStr(rule.SubGroupID()->GetAsInteger()))) {
      // The points are cleared by the rule's own values, so they are copied out before the rule is
      // deleted.
      ORMemberPointCalcRulesValueObject values;
      AssignFields(values);
      company.ClearInitialPointsFromMemberInGroup(&values);
    }
    TBoundTable::InternalDelete();
  });
}

TTableORWorkOrganisation::TTableORWorkOrganisation()
    : TBoundTable(u"COMPANY", IDTABLEORWORKORGANISATION) {}

void TTableORWorkOrganisation::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORWorkOrganisationObject& row = *Obj();
  // The officers are members themselves, so all three fields use the member table as their view.
  for (TvqField* officer : {row.Chairman(), row.Secretary(), row.Treasurer()}) {
    officer->Viewid = IDTABLEORMEMBER;
  }
  row.ZipCode()->Viewid = IDTABLEPOSTCODES;
  row.CountryCode()->Viewid = IDTABLECOUNTRY;
  row.URL()->Viewid = kWorkOrganisationUrlView;
  row.Email()->Viewid = kWorkOrganisationEmailView;
}

TTableORFeeType::TTableORFeeType() : TBoundTable(u"COMPANY", IDTABLEORFEETYPE) {}

}  // namespace brennic
