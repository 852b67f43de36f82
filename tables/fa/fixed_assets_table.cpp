/*
 * Extends the asset row with a memo that is stored apart from it, checks the codes the row refers
 * to, and decides whether an asset may be deleted. The memo is loaded by table id and record id,
 * and an edited one is written back after the row, within the same transaction. Its modified flag
 * carries the state from loading to posting. The system country decides which columns are hidden
 * and whether transactions block a deletion.
 */
#include "tables/fa/fixed_assets_table.h"

#include <functional>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "tables/fa/asset_field_checks.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the asset memo's keys in the company memos.
constexpr int32_t kMemoMiscId = 100;
constexpr int32_t kMemoPageId = 0;
constexpr int32_t kMemoAction = 1;
constexpr int32_t kMemoTextSize = 2001;
constexpr int32_t kTransactionsByAsset = 2;  // FATRANS (AssetNumber)
constexpr int32_t kViewDepreciationGroups = 12065;
constexpr int32_t kViewDepreciationAssetGroups = 12066;

using fa::Given;

bool InIceland() { return TheLocaleManager.SystemCountry() == _scIceland; }

}  // namespace

TTableFAAssets::TTableFAAssets() : TBoundTable(u"COMPANY", IDTABLEGLFAASSETS) {}

void TTableFAAssets::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  // DoCreateFields looks this name up and uses the result directly, so the field has to be added
  // here under exactly the same name.
  AddLookupField(u"Memo", FormatCatalogMessage(u"Nánari upplýsingar", {}, 3044079), ftString,
                 kMemoTextSize, nullptr, false, 0, 0);
}

void TTableFAAssets::DoCreateFields() {
  TBoundTable::DoCreateFields();
  FAAssetsObject& row = *Obj();
  // Most fields use a table id as their view id; the two depreciation fields have view ids of
  // their own.
  const struct {
    TvqField* field;
    int32_t view;
  } views[] = {
      {row.Group(), IDTABLEGLFAGROUPS},
      {row.AssetsLedgerCode(), IDTABLEGLFALEDGERCODES},
      {row.Vendor(), IDTABLEAPVENDORS},
      {row.MaintenanceVendor(), IDTABLEAPVENDORS},
      {row.Supervisor(), IDTABLEGEEMPLOYEES},
      {row.RSK104DepreciationGroup(), kViewDepreciationGroups},
      {row.RSK104AssetsType(), kViewDepreciationAssetGroups},
      {row.Location(), IDTABLEGELOCATIONS},
      {row.Dim1(), IDTABLEGEDIMENSION1},
      {row.Dim2(), IDTABLEGEDIMENSION2},
      {row.Dim3(), IDTABLEGEDIMENSION3},
  };
  for (const auto& view : views) view.field->Viewid = view.view;
  fMemo = vqFieldByName(u"Memo", true);
  fMemo->RecordModifiedOnChange = true;  // a changed memo alone posts the row
  // DoLookupFields passes over an inactive memo, so without this the stored text would not be
  // loaded.
  fMemo->SetActive(true);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (!company.Dim1Visible()) HideField(row.Dim1());
  if (!company.Dim2Visible()) HideField(row.Dim2());
  if (!company.Dim3Visible()) HideField(row.Dim3());
  // The columns below are hidden outside Iceland, but hiding does not lift a check: an
  // RSK104AssetsType that holds a value is still looked up in Validate.
  if (InIceland()) return;
  for (TvqField* field : {row.OnFasteignaMat(), row.RSK104AssetsType(), row.RSK104AssetsNumber(),
                          row.DateIn(), row.DateOut(), row.PriceBought(), row.PriceSold(),
                          row.TotalDepreciation(), row.FullyDepreciated(), row.PriceBooked()}) {
    HideField(field);
  }
}

void TTableFAAssets::DoLookupFields() {
  TBoundTable::DoLookupFields();
  // An edited memo is not reloaded, because a lookup before the post would replace the typed text
  // with the stored one.
  if (fMemo == nullptr || !fMemo->Active() || fMemo->Modified()) return;
  fMemo->SetAsString(DefaultDatabase(*this).GetGeMemo(TableID(), RecordId()->GetAsInteger(),
                                                      kMemoMiscId, kMemoPageId));
  // A flag left on would make InternalPost write an unchanged memo, and would make the test above
  // skip the next load.
  fMemo->SetModified(false);
}

void TTableFAAssets::InternalPost() {
  const bool memoChanged = fMemo != nullptr && fMemo->Modified();
  // The write reads the row back into the buffer: the memo is taken before it.
  const String memo = memoChanged ? fMemo->GetAsString() : String();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    // The row goes first because the memo is keyed by its record id, which a new asset may not
    // have until it is written. If the memo write throws, the transaction takes the row back too.
    TBoundTable::InternalPost();
    // The test is on the change and not on the text, so a memo the user has emptied is passed on
    // as an empty text.
    if (memoChanged) {
      company.InsertUpdateGeMemo(TableID(), RecordId()->GetAsInteger(), kMemoMiscId, kMemoPageId,
                                 memo, kMemoAction, Database());
    }
  });
}

void TTableFAAssets::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  FAAssetsObject& row = *Obj();
  TValidationMessages messages(*this);
  if (!Given(row.Number())) messages.Fail(u"Slá verður inn númer eignar.", 3006142, row.Number());
  using Exists = bool (TvqDefaultDatabase::*)(const String&, bool);
  // Ties each field to the company lookup that must find its value and to the message for when it
  // does not. For a dimension the company does not show, checked is false, so a value left in a
  // hidden field cannot block the post.
  const struct {
    TvqField* field;
    Exists exists;
    bool checked;
    const char16_t* text;
    int32_t id;
  } references[] = {
      {row.Group(), &TvqDefaultDatabase::FAAssetGroupExists, true,
       u"Innsleginn flokkur er ekki til.", 3006143},
      {row.AssetsLedgerCode(), &TvqDefaultDatabase::FAAssetsLedgerCodeExists, true,
       u"Innsleginn bókunarflokkur er ekki til.", 3039887},
      {row.RSK104DepreciationGroup(), &TvqDefaultDatabase::DepreciationGroupExists, true,
       u"Innsleginn fyrningarflokkur er ekki til.", 3006145},
      {row.RSK104AssetsType(), &TvqDefaultDatabase::DepreciationAssetGroupExists, true,
       u"Innsleginn tegunarflokkur er ekki til.", 3006146},
      {row.Location(), &TvqDefaultDatabase::GeLocationExists, true,
       u"Innsleginn staðsetning er ekki til.", 3039888},
      {row.Supervisor(), &TvqDefaultDatabase::GeEmployeeExists, true,
       u"Innsleginn umsjónarmaður er ekki til.", 3006147},
      {row.Vendor(), &TvqDefaultDatabase::VendorExists, true,
       u"Innsleginn lánardrottinn er ekki til.", 3006148},
      {row.MaintenanceVendor(), &TvqDefaultDatabase::VendorExists, true,
       u"Innsleginn þjónustuaðili er ekki til.", 3006149},
      {row.Dim1(), &TvqDefaultDatabase::Dim1Exists, company.Dim1Visible(),
       u"Innslegin deild er ekki til.", 3039889},
      {row.Dim2(), &TvqDefaultDatabase::Dim2Exists, company.Dim2Visible(),
       u"Innslegið verkefni er ekki til.", 3039890},
      {row.Dim3(), &TvqDefaultDatabase::Dim3Exists, company.Dim3Visible(),
       u"Innsleginn sjóður er ekki til.", 3039891},
  };
  for (const auto& reference : references) {
    // The conditions run from cheap to costly: the lookup, called through the entry's member
    // pointer, is reached just for a checked field with a value. Blank references are therefore
    // accepted, and an unknown vendor does not keep a wrong location from being reported as well.
    if (reference.checked && Given(reference.field) &&
        !(company.*reference.exists)(reference.field->GetAsString(), false)) {
      messages.Fail(reference.text, reference.id, reference.field);
    }
  }
  messages.RaiseIfAny();
}

bool TTableFAAssets::CanDelete(String& errorText) {
  if (!TBoundTable::CanDelete(errorText)) return false;
  // In Iceland the base class has the last word, and an asset with transactions can be deleted if
  // the base allows it.
  if (InIceland()) return true;
  // The index is on the asset number alone, so the key list holds one value; the two have to agree
  // in number and order.
  if (DefaultDatabase(*this).TableHasTransactions(
          FindTableClassById(IDTABLEGLFATRANSACTIONS)->create, kTransactionsByAsset,
          {Variant::Str(Obj()->Number()->GetAsString())})) {
    errorText =
        FormatCatalogMessage(u"Eignin á sér hreyfingar og því má ekki fella hana!", {}, 3015240);
    return false;
  }
  return true;
}

}  // namespace brennic
