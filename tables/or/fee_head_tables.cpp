/*
 * Sets up the fields, checks the input and keeps dependent rows in step for fee heads, their
 * issues and the payment mode setup. One company control number decides whether a fee head shows
 * its issue fields or its period fields, and whether the issue fields are checked. The checks
 * gather their failures and raise them together at the end. Posting an issue can also add a
 * general group, and deleting a fee head takes its member fees and issues with it. Both run in one
 * transaction, with the table's own row written or removed last.
 */
#include "tables/or/fee_head_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/issue_numbers.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: control number "OR-SUBSCRIPTIONBUILDTYPE"; 0 charges by period.
constexpr int32_t kFeeHeadSubscriptionBuildType = 20610;
constexpr uint8_t kFeeHeadIssueInputLength = 6;
constexpr int32_t kFeeHeadViewItems = 9216;
constexpr int32_t kFeeHeadViewPaymentModes = 8455;
constexpr int32_t kFeeHeadViewPaymentTerms = 8454;
constexpr int32_t kMemberFeesByFeeHead = 8;
constexpr int32_t kIssuesByFeeHead = 1;
constexpr int32_t kGroupsByTypeAndCode = 1;
// PERSISTENT: the general-group type of the sales-order head groups.
constexpr int32_t kFeeHeadIssueGroupType = 10;

// The control number is read through the table's own company database, so two companies can
// differ.
bool ChargesByIssue(TvqTable& table) {
  return DefaultDatabase(table).GetGeCtrlNumber(kFeeHeadSubscriptionBuildType) != 0;
}

// A name that is not registered throws here, before a null entry could be followed to its factory.
TableClassFactory FeeHeadRowClass(const char16_t* name) {
  const TableClassInfo* info = FindTableClassByName(name);
  if (info == nullptr) throw Exception(String(u"table class ") + name + u" is not registered");
  return info->create;
}

// Adds the bit to the states already set, so the field's other system states survive.
void AddNotVisible(TvqField* field) {
  field->SetSystemState(field->SystemState() | SystemStateBit(sfsNOTVisible));
}

}  // namespace

TTableORFeeHead::TTableORFeeHead() : TBoundTable(u"COMPANY", IDTABLEORFEEHEAD) {}

void TTableORFeeHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORFeeHeaObject& head = *Obj();
  head.DefaultInItem()->Viewid = kFeeHeadViewItems;
  head.DefaultPaymentMode()->Viewid = kFeeHeadViewPaymentModes;
  head.DefaultPaymentTerm()->Viewid = kFeeHeadViewPaymentTerms;
  TvqField* const issues[] = {head.IssueLast(), head.IssueNext(), head.InvoicedIssueFrom(),
                              head.InvoicedIssueTo()};
  // The limit fits YYYYNN and is set in both modes, before the fields that do not apply are
  // hidden.
  for (TvqField* issue : issues) issue->MaxInputLength = kFeeHeadIssueInputLength;
  if (!ChargesByIssue(*this)) {
    for (TvqField* issue : issues) AddNotVisible(issue);
  } else {
    for (TvqField* period :
         {head.PerCalcFirstInvoice(), head.PerNumberOfItems(), head.PerFrequency()}) {
      AddNotVisible(period);
    }
  }
}

void TTableORFeeHead::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  ORFeeHeaObject& head = *Obj();
  TValidationMessages messages(*this);
  if (head.Number()->GetAsString().empty()) {
    messages.Fail(u"\"%s\" verður að fylla.", {head.Number()->DisplayLabel()}, 3029555,
                  head.Number());
  }
  if (ChargesByIssue(*this)) {
    // Remembers whether one of the four numbers failed, because the range check further down cuts
    // the year out of them and must not run on malformed input.
    bool issueErrors = false;
    for (TvqField* issue : {head.IssueLast(), head.IssueNext(), head.InvoicedIssueFrom(),
                            head.InvoicedIssueTo()}) {
      const AnsiStr value = ToAnsi(issue->GetAsString());
      if (IsValidIssueNumber(value, false)) continue;
      issueErrors = true;
      messages.FailFormatted(issue->DisplayLabel() + u" " + IssueNumberErrorText(value), issue);
    }
    const String from = head.InvoicedIssueFrom()->GetAsString();
    const String to = head.InvoicedIssueTo()->GetAsString();
    // Runs only when the four numbers passed and at least one end of the invoiced range is filled
    // in.
    if (!issueErrors && (!from.empty() || !to.empty())) {
      const FormatArgs labels = {head.InvoicedIssueFrom()->DisplayLabel(),
                                 head.InvoicedIssueTo()->DisplayLabel()};
      // The first four characters are the year: 202311 to 202402 fails here because 2023 and 2024
      // differ. 202405 to 202403 passes this test and fails the next one, which compares the two
      // texts.
      if (NormalizeIssueNumber(ToAnsi(from)).substr(0, 4) !=
          NormalizeIssueNumber(ToAnsi(to)).substr(0, 4)) {
        messages.Fail(u"%s og %s verður að koma fyrir á sama árinu!", labels, 3029564,
                      head.InvoicedIssueTo());
      } else if (from > to) {
        messages.Fail(u"%s verður að koma fyrir fyrr á árinu en %s!", labels, 3029565,
                      head.InvoicedIssueTo());
      }
    }
  }
  messages.RaiseIfAny();
}

bool TTableORFeeHead::CanDelete(String& errorText) {
  TvqField* number = Obj()->Number();
  // Looks for member fees carrying this number through their index 8. The error text is written
  // only when the delete is refused.
  if (!DefaultDatabase(*this).TableHasTransactions(FeeHeadRowClass(u"_TTableORMemberFee"),
                                                   kMemberFeesByFeeHead,
                                                   {Variant::Str(number->GetAsString())})) {
    return true;
  }
  errorText = FormatHasTransactionsMessage(number->DisplayLabel(), number->GetText(true));
  return false;
}

void TTableORFeeHead::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The key is taken once, while the row is still there, and serves both deletes of dependent
  // rows.
  const std::vector<Variant> number = {Variant::Str(Obj()->Number()->GetAsString())};
  RunInTransaction(*Database(), [&] {
    company.TableDeleteTransactions(FeeHeadRowClass(u"_TTableORMemberFee"), kMemberFeesByFeeHead,
                                    number);
    company.TableDeleteTransactions(FeeHeadRowClass(u"_TTableORFeeHeadIssue"), kIssuesByFeeHead,
                                    number);
    TBoundTable::InternalDelete();
  });
}

TTableORFeeHeadIssue::TTableORFeeHeadIssue() : TBoundTable(u"COMPANY", IDTABLEORFEEHEADISSUE) {}

void TTableORFeeHeadIssue::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->FeeHeadNumber()->Viewid = IDTABLEORFEEHEAD;
  Obj()->Issue()->MaxInputLength = kFeeHeadIssueInputLength;
}

void TTableORFeeHeadIssue::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  ORFeeHeadIssueObject& issue = *Obj();
  TValidationMessages messages(*this);
  if (issue.FeeHeadNumber()->GetAsString().empty()) {
    messages.Fail(u"Skrá þarf inn %s", {issue.FeeHeadNumber()->DisplayLabel()}, 3029589,
                  issue.FeeHeadNumber());
  }
  const AnsiStr value = ToAnsi(issue.Issue()->GetAsString());
  // An empty issue gets its own message and skips the format check, so the field reports one
  // failure and not two.
  if (value.empty()) {
    messages.Fail(u"Skrá þarf inn %s", {issue.Issue()->DisplayLabel()}, 3029590, issue.Issue());
  } else if (!IsValidIssueNumber(value, false)) {
    messages.FailFormatted(issue.Issue()->DisplayLabel() + u" " + IssueNumberErrorText(value),
                           issue.Issue());
  }
  messages.RaiseIfAny();
}

void TTableORFeeHeadIssue::InternalPost() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    ORFeeHeadIssueObject& row = *Obj();
    const String feeHead = row.FeeHeadNumber()->GetAsString();
    const String issue = row.Issue()->GetAsString();
    // The group code needs a fee head of two characters and an issue of six: "12" and "202403"
    // give "122403", without the century. With other lengths no group is made, but the issue is
    // still posted.
    if (feeHead.size() == 2 && issue.size() == 6) {
      const String code = feeHead + issue.substr(2, 4);
      TvqTable& groups = tables::GeGroupsTable(company);
      groups.SetIndexNumber(kGroupsByTypeAndCode);
      // A group that already exists is left alone, so posting the issue again changes neither its
      // description nor its release date.
      if (!groups.Findkey({Variant::Integer(kFeeHeadIssueGroupType), Variant::Str(code)})) {
        groups.Insert();
        groups.vqFieldByName(u"GroupType")->SetAsInteger(kFeeHeadIssueGroupType);
        groups.vqFieldByName(u"Group")->SetAsString(code);
        // For issue 202403 the default text gives the fee head's name followed by "03. tbl. 2024".
        groups.vqFieldByName(u"Description")
            ->SetAsString(company.ORFeeHeadName(feeHead) + u" " +
                          FormatCatalogMessage(u"%s. tbl. %s",
                                               {issue.substr(4, 2), issue.substr(0, 4)}, 3029588));
        groups.vqFieldByName(u"ReleaseDate")->SetAsVariant(row.IssueDate()->GetAsVariant());
        try {
          groups.Post();
        } catch (...) {
          // Cancel takes the groups table out of its unfinished insert. The error must then go on,
          // since it is what rolls the transaction back and stops the issue from being posted.
          groups.Cancel();
          throw;
        }
      }
    }
    TBoundTable::InternalPost();
  });
}

TTableORMemberFeeSetup::TTableORMemberFeeSetup()
    : TBoundTable(u"COMPANY", IDTABLEORMEMBERFEESETUP) {}

void TTableORMemberFeeSetup::DoCreateFields() {
  TBoundTable::DoCreateFields();
  // Uses the same payment mode view as the fee head.
  Obj()->PaymentMode()->Viewid = kFeeHeadViewPaymentModes;
}

}  // namespace brennic
