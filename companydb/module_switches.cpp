// The company's module switches: one setting each, read on every call (only the warehouse
// switch is remembered, in the cache's visible map, until ClearStoreValue), and the stored
// values beside them: the computer's default warehouse and the company's name.
#include "companydb/database_cache.h"
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/process_identity.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {
namespace {

// "Not zero": any value but 0 is on; "exactly one": 2 or -1 leave the feature off.
enum class TSwitchRule : uint8_t { kNotZero, kExactlyOne };

// The constants below are read by IsOn alone. Two of them may carry the same control number with
// different company rules, so changing one setting can move more than one visible method.
struct ModuleSwitch {
  int32_t ctrlNumber;  // PERSISTENT: the company control number
  TSwitchRule rule;
  bool needsCompany;  // off whenever no company is open
};

// Its control number doubles as the key under which InWarehouseVisible remembers the answer in the
// cache.
constexpr ModuleSwitch kInWarehouses{10, TSwitchRule::kNotZero, false};  // "IN-WAREHOUSES"
constexpr ModuleSwitch kInUseBatch{24805, TSwitchRule::kNotZero, false};
constexpr ModuleSwitch kInItemUnitCodes{25738, TSwitchRule::kNotZero, false};
constexpr ModuleSwitch kInItemExtraFee{25736, TSwitchRule::kNotZero, false};
constexpr ModuleSwitch kInItemAlcoholFee{25737, TSwitchRule::kNotZero, false};
constexpr ModuleSwitch kSORetailUnit{13, TSwitchRule::kNotZero, true};
constexpr ModuleSwitch kSQLDataAccess{24806, TSwitchRule::kNotZero, false};
constexpr ModuleSwitch kAdvancedDiscount{186, TSwitchRule::kNotZero, false};
// This needs both an open company and the value 1. With no company open, UseOracleLink answers
// false without reading the setting.
constexpr ModuleSwitch kOracleLink{25979, TSwitchRule::kExactlyOne, true};
constexpr ModuleSwitch kDoAppeals{17184, TSwitchRule::kExactlyOne, false};
constexpr ModuleSwitch kDoEvents{17185, TSwitchRule::kExactlyOne, true};
// Shares setting 25732 with kUBLSend below, as kUBLReceiveInvoice shares 25776 with kUBLReceive.
// The pairs differ only when no company is open: this one still reads the setting, while kUBLSend
// is off.
constexpr ModuleSwitch kUBLSendInvoice{25732, TSwitchRule::kExactlyOne, false};  // "USEUBLTRANSFER"
constexpr ModuleSwitch kUBLReceiveInvoice{25776, TSwitchRule::kExactlyOne, false};
constexpr ModuleSwitch kUBLSendPurchaseOrder{25777, TSwitchRule::kExactlyOne, false};
constexpr ModuleSwitch kUBLReceiveSalesOrder{25778, TSwitchRule::kExactlyOne, false};
constexpr ModuleSwitch kUBLSend{25732, TSwitchRule::kExactlyOne, true};
constexpr ModuleSwitch kUBLReceive{25776, TSwitchRule::kExactlyOne, true};
constexpr ModuleSwitch kCurrency{5, TSwitchRule::kNotZero, true};  // "GE-CURRENCY"
constexpr ModuleSwitch kPjPhases{19, TSwitchRule::kNotZero, false};
constexpr ModuleSwitch kPjTasks{20, TSwitchRule::kNotZero, false};
constexpr ModuleSwitch kPjJobRequestInCompany{148, TSwitchRule::kExactlyOne, false};
// The online-banking payments of payables: "VOVI-USEAPPAYMENTSYSTEM" and
// "IOBSUSETEXTFILEFORPAYMENTS".
constexpr ModuleSwitch kVoviPayments{24857, TSwitchRule::kExactlyOne, false};
// Like kVoviPayments, this counts only after SystemCountryIsIceLand has answered true; the country
// test is in the methods, not in the switch.
constexpr ModuleSwitch kTextFilePayments{24900, TSwitchRule::kExactlyOne, false};
constexpr ModuleSwitch kMixedBusinessVat{16657, TSwitchRule::kNotZero, false};  // "GL-TPMIXEDBUISNESS"

// PERSISTENT ids of control strings.
constexpr int32_t kEdiEanNumber = 16784;  // "EDI-EANNUMBER"
// Read by GetDefaultWareHouse as the fallback when the computer has no warehouse of its own and
// the warehouse switch is on.
constexpr int32_t kMainWarehouse = 58;    // "IN-MAINWAREHOUSE"

// The warehouse of a company that keeps none.
constexpr char16_t kNoWarehousesWarehouse[] = u"BG1";

// The company test comes first, so a switch that needs a company is off without a read. Otherwise
// the rule decides: a stored 2 is on under kNotZero and off under kExactlyOne, a 1 is on under
// both and a 0 is off under both.
bool IsOn(TvqDefaultDatabase& database, const ModuleSwitch& module) {
  if (module.needsCompany && database.Company().empty()) return false;
  const int32_t value = database.GetGeCtrlNumber(module.ctrlNumber);
  return module.rule == TSwitchRule::kNotZero ? value != 0 : value == 1;
}

}  // namespace

// The return value of GetVisibleMap says whether an answer is remembered, and the out parameter
// carries that answer. The two must stay apart: a remembered "off" comes back as true with visible
// false, and is returned without reading the setting again.
bool TvqDefaultDatabase::InWarehouseVisible() {
  bool visible = false;
  if (fDatabaseCache->GetVisibleMap(kInWarehouses.ctrlNumber, visible)) return visible;
  visible = IsOn(*this, kInWarehouses);
  fDatabaseCache->PutVisibleMap(kInWarehouses.ctrlNumber, visible);
  return visible;
}

bool TvqDefaultDatabase::InUseBatch() { return IsOn(*this, kInUseBatch); }
bool TvqDefaultDatabase::InItemUnitCodesVisible() { return IsOn(*this, kInItemUnitCodes); }
bool TvqDefaultDatabase::InItemExtraFeeVisible() { return IsOn(*this, kInItemExtraFee); }
bool TvqDefaultDatabase::InItemAcloholFeeVisible() { return IsOn(*this, kInItemAlcoholFee); }
// Reads no setting, so it is on for every company and also when none is open.
bool TvqDefaultDatabase::InHotelStayFeeVisible() { return true; }
bool TvqDefaultDatabase::SORetailUnitVisible() { return IsOn(*this, kSORetailUnit); }
bool TvqDefaultDatabase::SQLDataAccessVisible() { return IsOn(*this, kSQLDataAccess); }
bool TvqDefaultDatabase::AdvancedDiscountVisible() { return IsOn(*this, kAdvancedDiscount); }
bool TvqDefaultDatabase::UseOracleLink() { return IsOn(*this, kOracleLink); }
bool TvqDefaultDatabase::UseAP_VOVIPayments() {
  return SystemCountryIsIceLand() && IsOn(*this, kVoviPayments);
}
// Either payment setting is enough here. In Iceland, 24857 at 0 and 24900 at 1 give true here but
// false from UseAP_VOVIPayments; outside Iceland both methods are false and neither setting is
// read.
bool TvqDefaultDatabase::UseAPNewPayments() {
  return SystemCountryIsIceLand() && (IsOn(*this, kVoviPayments) || IsOn(*this, kTextFilePayments));
}
bool TvqDefaultDatabase::UseDoAppeal() { return IsOn(*this, kDoAppeals); }
bool TvqDefaultDatabase::UseDoEvent() { return IsOn(*this, kDoEvents); }
bool TvqDefaultDatabase::UBLSendInvoiceVisible() { return IsOn(*this, kUBLSendInvoice); }
bool TvqDefaultDatabase::UBLReceiveInvoiceVisible() { return IsOn(*this, kUBLReceiveInvoice); }
bool TvqDefaultDatabase::UBLSendPurchaseOrderVisible() {
  return IsOn(*this, kUBLSendPurchaseOrder);
}
bool TvqDefaultDatabase::UBLReceiveSalesOrderVisible() {
  return IsOn(*this, kUBLReceiveSalesOrder);
}
bool TvqDefaultDatabase::UBLSendVisible() { return IsOn(*this, kUBLSend); }
bool TvqDefaultDatabase::UBLReceiveVisible() { return IsOn(*this, kUBLReceive); }
bool TvqDefaultDatabase::CurrencyVisible() { return IsOn(*this, kCurrency); }
bool TvqDefaultDatabase::PjPhasesVisible() { return IsOn(*this, kPjPhases); }
bool TvqDefaultDatabase::PjTasksVisible() { return IsOn(*this, kPjTasks); }
bool TvqDefaultDatabase::PjJobRequestInCompanyVisible() {
  return IsOn(*this, kPjJobRequestInCompany);
}
bool TvqDefaultDatabase::GeTaxMixedBuisness() { return IsOn(*this, kMixedBusinessVat); }

// With no company open the answer is true, the opposite of the switches that need a company. With
// one open, a non-empty EAN number is what counts; its form is not examined here.
bool TvqDefaultDatabase::EdiLicenced() {
  return Company().empty() || !GetGeCtrlString(kEdiEanNumber).empty();
}

// Looks in order at the row of this client computer, then at the company's main warehouse, then at
// the fixed code for companies without warehouses.
String TvqDefaultDatabase::GetDefaultWareHouse() {
  TvqTable& computers = tables::InComputersInWarehouseTable(*this);
  // The index must be chosen before the search, because Findkey matches its values against the
  // fields of the active index.
  computers.SetIndexNumber(1);
  String warehouse;
  // A computer without a row and a row with a blank warehouse both leave the text empty, so both
  // fall through to the company's answer.
  if (computers.Findkey({Variant::Str(GetTerminalClientName())})) {
    warehouse = computers.vqFieldByName(u"Warehouse")->GetAsString();
  }
  if (!warehouse.empty()) return warehouse;
  // The main warehouse is returned as stored, so the result can be empty when the switch is on and
  // no main warehouse is set. With the switch off the result is BG1.
  return InWarehouseVisible() ? GetGeCtrlString(kMainWarehouse) : String(kNoWarehousesWarehouse);
}

// Const in signature only: it runs the non-const company lookup, so a const reference does not
// promise that the object's state stays untouched.
String TvqDefaultDatabase::GetCompanyName() const {
  // The property is read through a const accessor; the company row is looked up on demand.
  return const_cast<TvqDefaultDatabase*>(this)->CurrentGeCompanyObject().Name()->GetAsString();
}

}  // namespace brennic
