// The accounts of a fund live in the books of the fund's company: a fund or grant row shows its
// company-account fields as that company describes them. The company is named by data, so it is
// opened only when it exists, this user may use it and its path stays in the company folder.
#include "companydb/default_database.h"
#include "companydb/generated/do_tables.h"
#include "companydb/lookups/lookup_dispatch_call.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/other_company.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic::lookups {
namespace {

constexpr int32_t kAccounts = 8192;

String Describe(TvqDefaultDatabase& database, int32_t viewId, const String& value) {
  if (viewId == kAccounts) return database.AccountName(value);
  return database.GLBankaccountName(StrToIntDef(value, 0));
}

bool IsCompanyAccountField(const TvqField* field, int32_t viewId) {
  if (field == nullptr) return false;
  const String& name = field->FieldName();
  if (viewId == kAccounts) {
    return name == u"IncomeAccvqCompany" || name == u"TaxAccountvqCompany" ||
           name == u"UnpaidAccountvqCompany";
  }
  return name == u"BankAccvqCompany" || name == u"BankAccIncomingvqCompany";
}

bool BeingEdited(const TvqTable& table) {
  const TDataSetState state = table.State();
  return state == dsEdit || state == dsInsert || state == dsSetKey;
}

String FundCompanyOfRow(const DispatchCall& call) {
  if (BeingEdited(*call.table)) return TableText(call.table, u"FundvqCompany");
  if (IsNullRecordId(call.recordId)) return String();
  TvqTable& funds = tables::DoFundTable(call.database);
  if (!FindExact(funds, 0, {Variant::Integer(RecordIdAsInteger(call.recordId))})) return String();
  return FieldText(funds, u"FundvqCompany");
}

// Empty when the company is missing, not this user's, or refused by the company path.
String DescribeInCompany(const DispatchCall& call, int32_t viewId, const String& company) {
  if (company.empty() || !call.database.CompanyExists(company, false)) return String();
  try {
    return InUsableCompany(call.database, company, String(), [&](TvqDefaultDatabase& other) {
      return Describe(other, viewId, call.value);
    });
  } catch (const Exception&) {
    return String();
  }
}

}  // namespace

String DescribeFundAccount(const DispatchCall& call, int32_t viewId) {
  if (TableIsOf(call.table, {u"_TTableDoFund", u"_TTableOrFund"})) {
    if (!IsCompanyAccountField(call.field, viewId)) return Describe(call.database, viewId, call.value);
    return DescribeInCompany(call, viewId, FundCompanyOfRow(call));
  }
  if (TableIsOf(call.table, {u"_TTableORGrant"})) {
    const String company = call.database.ORFundCompany(TableText(call.table, u"FundCode"));
    if (company.empty() || !call.database.CompanyExists(company, false)) {
      return Describe(call.database, viewId, call.value);
    }
    return DescribeInCompany(call, viewId, company);
  }
  return Describe(call.database, viewId, call.value);
}

}  // namespace brennic::lookups
