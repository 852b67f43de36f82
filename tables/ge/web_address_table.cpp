#include "tables/ge/web_address_table.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/installation_secrets.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/variant.h"

namespace brennic {
namespace {

// PERSISTENT: value list 512 and the ports its names stand for.
constexpr int32_t kPortNameHttp = 1;
constexpr int32_t kPortNameHttps = 2;
constexpr int32_t kPortByName[] = {0, 80, 443, 25, 110, 3389};
constexpr int32_t kByTypeAndUrl = 1;

struct DefaultRow {
  const char16_t* description;
  bool named;  // the description ends in the row's name setting
};

// Rows 18 and 21 were plain HTTP on port 80; what they fetch is not authenticated that way, so
// new rows take HTTPS. Stored rows are left as they are.
constexpr DefaultRow kDefaultRows[] = {
    {u"Sambankaþjónustur Arion banka", false},
    {u"Sambankaþjónustur hjá Arion banka", false},
    {u"Sambankaþjónustur hjá Íslandsbanka", false},
    {u"Sambankaþjónustur hjá Landsbankanum", false},
    {u"Sambankaþjónustur hjá Sparisjóðunum", false},
    {u"Sambankaþjónustur hjá RB", false},
    {u"Sambankaþjónustur hjá MP banka", false},
    {u"Senda skilagreinar til landsbankans", false},
    {u"Senda skilagreinar til Lífeyrissjóðs starfsmanna ríkisins", false},
    {u"Senda skilagreinar til Ríkisskattstjóra", false},
    {u"Senda skilagreinar til ", true},
    {u"Senda skilagreinar til ", true},
    {u"Senda skilagreinar til ", true},
    {u"Senda skilagreinar til ", true},
    {u"Senda skilagreinar til Lífeyrissjóðs Verslunarmanna", false},
    {u"Senda skilagreinar til Lífeyrissjóðs Verslunarmanna", false},
    {u"Senda skilagreinar", false},
    {u"Sækja lista yfir rafræna innheimtuaðila skilagreina", false},
    {u"Senda skilagreinar í ", true},
    {u"Bankaþjónustur Íslandsbanka", false},
    {u"Sækja gengi frá seðlabankanum", false},
};

// Empty when the setting is not there.
String OptionalSetting(const String& name) {
  try {
    return InstallationSecret(name);
  } catch (const Exception&) {
    return String();
  }
}

}  // namespace

String WebAddressHostSetting(int row) { return u"WebAddressHost" + IntToStr(row); }
String WebAddressNameSetting(int row) { return u"WebAddressName" + IntToStr(row); }

TTableGeURLs::TTableGeURLs() : TBoundTable(u"GEURLS.DAT", u"COMPANY", IDTABLEGEURLS) {}

void TTableGeURLs::DoCreateFields() {
  TBoundTable::DoCreateFields();
  if (UrlType == kGeUrlTypeTelnet) {
    TvqField& type = *Obj()->URLType();
    type.SetSystemState(type.SystemState() | SystemStateBit(sfsNOTVisible));
  }
}

void TTableGeURLs::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  Obj()->URLType()->SetAsInteger(UrlType);
}

void TTableGeURLs::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  if (&field != Obj()->PortName()) return;
  const int32_t name = field.GetAsInteger();
  // "Custom" and unknown names keep the port typed before.
  if (name >= kPortNameHttp && name < static_cast<int32_t>(std::size(kPortByName))) {
    Obj()->Port()->SetAsInteger(kPortByName[name]);
  }
}

void TTableGeURLs::DoAfterOpen() {
  TBoundTable::DoAfterOpen();
  // A table opened read-only cannot take the rows; they come at its next ordinary open.
  if (OpenMode() != omREADONLY) InsertMissingDefaultRows();
}

void TTableGeURLs::InsertMissingDefaultRows() {
  SetIndexNumber(kByTypeAndUrl);
  for (int row = 1; row <= static_cast<int>(std::size(kDefaultRows)); ++row) {
    const DefaultRow& defaults = kDefaultRows[row - 1];
    const String host = OptionalSetting(WebAddressHostSetting(row));
    if (host.empty()) continue;
    String description = defaults.description;
    if (defaults.named) {
      const String name = OptionalSetting(WebAddressNameSetting(row));
      if (name.empty()) continue;
      description += name;
    }
    if (Findkey({Variant::Integer(kGeUrlTypeTelnet), Variant::Str(host)})) continue;
    Insert();
    Obj()->URLType()->SetAsInteger(kGeUrlTypeTelnet);
    Obj()->URL()->SetAsString(host);
    Obj()->Description()->SetAsString(description);
    Obj()->PortName()->SetAsInteger(kPortNameHttps);
    Obj()->Port()->SetAsInteger(kPortByName[kPortNameHttps]);
    Post();
  }
}

}  // namespace brennic
