// The checks of a job before it is saved, in the order the messages are collected; the refusal
// points at the last failing field.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/generated/pj_tables.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/ge_groups_layout.h"
#include "tables/pj/job_table.h"
#include "tables/validation_messages.h"

namespace brennic {

// Checks that the records the job names exist and may be used. Empty fields are skipped, since
// none of these is required here, and each failure is added to the collected messages without
// stopping the checks that follow.
void TTablePJJob::ValidateParties(TvqDefaultDatabase& company, TValidationMessages& messages) {
  PJJobObject& row = *Obj();
  const String master = row.MasterJobNumber()->GetAsString();
  if (!master.empty()) {
    // The comparison with the job's own number comes first, so a job naming itself gets that
    // message and not one about a missing job.
    if (CompareTextIcelandic(master, row.Number()->GetAsString()) == 0) {
      messages.Fail(u"Yfirverk getur ekki verið sama og númer og verk.", 3011298,
                    row.MasterJobNumber());
    } else if (!company.PjJobExists(master, false)) {
      messages.Fail(u"Yfirverk %s er ekki til í verkaskrá.", {master}, 3036600,
                    row.MasterJobNumber());
    }
  }
  const String customer = row.CustomerToBill()->GetAsString();
  if (!customer.empty()) {
    if (!company.CustomerExists(customer, false)) {
      messages.Fail(u"Greiðandi %s finnst ekki í skuldunautaskrá.", {customer}, 3036601,
                    row.CustomerToBill());
    } else {
      // CustomerExists has just left the customer table on this customer, and the blocking flags
      // are read from that row.
      TvqTable& customers = tables::ARCustomerTable(company);
      // A full block is tested before the block for sales invoices, so a customer with both gives
      // only one message.
      if (customers.vqFieldByName(u"Blocked")->GetAsBoolean()) {
        messages.Fail(u"Ekki hægt að stofna verk þar sem valinn greiðandi %s er lokaður.",
                      {customer}, 3020227, row.CustomerToBill());
      } else if (customers.vqFieldByName(u"BlockedForSalesInvoice")->GetAsBoolean()) {
        messages.Fail(
            u"Ekki hægt að stofna verk þar sem valinn greiðandi %s er lokaður fyrir sölu.",
            {customer}, 3043597, row.CustomerToBill());
      }
    }
  }
  const String group = row.Group()->GetAsString();
  if (!group.empty() && !company.PjGroupExists(group, false)) {
    messages.Fail(u"Verkflokkur %s ekki til í verkflokkaskrá.", {group}, 3036602, row.Group());
  }
  // The three roles are checked in the same way and differ only in field and message. The founder
  // is not among them.
  const struct {
    TvqField* field;
    const char16_t* text;
    int32_t id;
  } employees[] = {
      {row.Owner(), u"Eigandi %s finnst ekki í starfsmannaskrá.", 3036603},
      {row.Supervisor(), u"Umsjónarmaður %s finnst ekki í starfsmannaskrá.", 3036604},
      {row.Worker(), u"Starfsmaður %s finnst ekki í starfsmannaskrá.", 3036605},
  };
  for (const auto& employee : employees) {
    const String number = employee.field->GetAsString();
    if (!number.empty() && !company.GeEmployeeExists(number, false)) {
      messages.Fail(employee.text, {number}, employee.id, employee.field);
    }
  }
  // The fee is a number in the job but is looked up as text among the groups. Zero means that none
  // is chosen.
  const int32_t tools = row.ServiceChargeForTools()->GetAsInteger();
  if (tools != 0 && !company.GeGroupsExists(kGroupKindToolFees, IntToStr(tools))) {
    // This text has no catalogue number, so it is formatted here and handed over ready made.
    messages.FailFormatted(
        SafeFormat(u"Verkfæragjald %s finnst ekki í verkfæraskrá.", {IntToStr(tools)}),
        row.ServiceChargeForTools());
  }
}

// Checks the job's codes and the settings that depend on each other. As with the parties, an empty
// code passes and only an unknown one fails.
void TTablePJJob::ValidateCodes(TvqDefaultDatabase& company, TValidationMessages& messages) {
  PJJobObject& row = *Obj();
  const String dim1 = row.Dim1()->GetAsString(), dim2 = row.Dim2()->GetAsString();
  const String dim3 = row.Dim3()->GetAsString();
  if (!dim1.empty() && !company.Dim1Exists(dim1, false)) {
    messages.Fail(u"Deild %s er ekki til.", {dim1}, 3036606, row.Dim1());
  }
  if (!dim2.empty() && !company.Dim2Exists(dim2, false)) {
    messages.Fail(u"Verkefni %s er ekki til.", {dim2}, 3036607, row.Dim2());
  }
  if (!dim3.empty() && !company.Dim3Exists(dim3, false)) {
    // The rule is the same either way. Only the wording follows what the company uses the third
    // dimension for, a fund or a subject.
    if (company.Dim3isFundcode()) {
      messages.Fail(u"Sjóður %s er ekki til.", {dim3}, 3036608, row.Dim3());
    } else {
      messages.Fail(u"Viðfangsefni %s er ekki til.", {dim3}, 3036609, row.Dim3());
    }
  }
  const String phase = row.PhaseId()->GetAsString(), task = row.TaskId()->GetAsString();
  if (!phase.empty() && !company.PjPhaseExists(phase, false)) {
    messages.Fail(u"Verkþáttur %s ekki til í verkþáttaskrá.", {phase}, 3036610, row.PhaseId());
  }
  if (!task.empty() && !company.PjTaskExists(task, false)) {
    messages.Fail(u"Verkliður %s ekki til í verkliðaskrá.", {task}, 3036611, row.TaskId());
  }
  const double discount = row.JobDiscountPercent()->GetAsFloat();
  // Both limits are allowed: 0 and 100 pass, while -1 and 100.5 each give their own message.
  if (discount < 0) {
    messages.Fail(u"Afsláttarprósenta verks má ekki vera negatíf.", 3011310,
                  row.JobDiscountPercent());
  } else if (discount > 100) {
    messages.Fail(u"Afsláttarprósenta verks má ekki fara yfir 100%%.", 3011311,
                  row.JobDiscountPercent());
  }
  // Sorting by date needs time summed up as type 2 and cost as type 1, both at once. With 2 and 2
  // the setting is refused; with sorting switched off, the types are not looked at.
  if (row.SortOnInvoiceAfterDate()->GetAsBoolean() &&
      !(row.TimeSumUpType()->GetAsInteger() == 2 && row.CostSumUpType()->GetAsInteger() == 1)) {
    messages.Fail(
        u"Dagsetningaröðun er bara virk ef tímum og kostnaði er safnað upp eftir færslum",
        3024111, row.SortOnInvoiceAfterDate());
  }
  const String ledgerCode = row.LedgerCode()->GetAsString();
  if (!ledgerCode.empty() && !company.PjLedgerCodeExists(ledgerCode, false)) {
    messages.Fail(u"Bókunarflokkurinn %s er ekki til.", {ledgerCode}, 3045310, row.LedgerCode());
  }
}

// In-house work under municipal accounting is billed to the municipality itself or to one of its
// institutions.
void TTablePJJob::ValidateInHouseBilling(TvqDefaultDatabase& company,
                                         TValidationMessages& messages) {
  PJJobObject& row = *Obj();
  if (!company.GLSveitVisible()) return;
  // The flag is read from the ledger code row that the existence check found. An empty or unknown
  // code ends the check quietly, because ValidateCodes already reports an unknown one.
  if (!company.PjLedgerCodeExists(row.LedgerCode()->GetAsString(), false) ||
      !tables::PjLedgerCodesTable(company).vqFieldByName(u"InhouseInvoiceCosting")->GetAsBoolean()) {
    return;
  }
  // Without a known customer there is no id number to compare. An unknown customer has already
  // been reported by ValidateParties.
  if (!company.CustomerExists(row.CustomerToBill()->GetAsString(), false)) return;
  const String idNumber =
      tables::ARCustomerTable(company).vqFieldByName(u"SSNumber")->GetAsString();
  // The id numbers are compared as plain text, so they must be written in the same way in both
  // places to match.
  if (idNumber == company.CurrentGeCompanyObject().SSNumber()->GetAsString()) return;
  TvqTable& institutions = tables::GLStofnunTable(company);
  // Reads through the institutions from the start and accepts the job at the first match. The
  // message is reached only when none of them has the customer's id number.
  for (institutions.First(); !institutions.Eof(); institutions.Next()) {
    if (institutions.vqFieldByName(u"SSNumber")->GetAsString() == idNumber) return;
  }
  messages.Fail(
      u"Villa: Bókunarflokkur verksins tilgreinir innanhússviðskipti, en kt verkkaupa passar samt "
      u"ekki við kt sveitarfélagsins eða stofnana þess.",
      3045311, row.CustomerToBill());
}

// The order of the calls sets both the order of the messages and the field pointed at. A job with
// a blank number and a discount of 120 gives two messages, and the refusal points at the discount.
void TTablePJJob::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  // A number made up only of spaces counts as missing. The remaining checks still run, so the user
  // sees all the failures at once.
  if (OnlySpaces(Obj()->Number()->GetAsString())) {
    messages.Fail(u"Slá verður inn númer verks.", 3011297, Obj()->Number());
  }
  ValidateParties(company, messages);
  ValidateCodes(company, messages);
  ValidateInHouseBilling(company, messages);
  messages.RaiseIfAnyOnLastField();
}

}  // namespace brennic
