// The small tables under the customs declarations: the documents and codes attached to a head
// (CUSHMISC, EXPHMISC), the extra codes and amounts of a line (CUSLMISC, EXPLMISC), and the
// licences, bans, goods invoices and containers a line refers to (CUSLCONN, EXPLCONN; the import
// file also holds the connections an item carries, which new import lines copy).
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {

// PERSISTENT: ConnectionType of a connection row.
enum TCustomsConnectionType : int32_t {
  kConnectionLicence = 0,
  kConnectionCertificate = 1,
  kConnectionBan = 2,
  kConnectionGoodsInvoice = 3,
  kConnectionContainer = 4,
  kConnectionFromItem = 5,
  kConnectionOfItem = 6,
};

class TTableCustomHeadMisc : public TBoundTable<CustomHeadMiscObject> {
 public:
  TTableCustomHeadMisc();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableCustomHeadMisc"; }
};

class TTableCustomLineMisc : public TBoundTable<CustomLineMiscObject> {
 public:
  TTableCustomLineMisc() : TBoundTable(u"COMPANY", IDTABLEPOCUSTOMLINEMISC) {}

 protected:
  String ClassName() const override { return u"_TTableCustomLineMisc"; }
};

class TTableExportHeadMisc : public TBoundTable<ExportHeadMiscObject> {
 public:
  TTableExportHeadMisc();

 protected:
  String ClassName() const override { return u"_TTableExportHeadMisc"; }
};

class TTableExportLineMisc : public TBoundTable<ExportLineMiscObject> {
 public:
  TTableExportLineMisc() : TBoundTable(u"COMPANY", IDTABLESOEXPLMISC) {}

 protected:
  String ClassName() const override { return u"_TTableExportLineMisc"; }
};

// Upper-cases the text the row's type keeps its code in, then checks what the type needs.
class TTableCustomLineConnection : public TBoundTable<CustomLineConnectionObject> {
 public:
  TTableCustomLineConnection() : TBoundTable(u"COMPANY", IDTABLECUSTOMLINECONNECTION) {}
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableCustomLineConnection"; }
};

class TTableExportLineConnection : public TBoundTable<ExportLineConnectionObject> {
 public:
  TTableExportLineConnection() : TBoundTable(u"COMPANY", IDTABLEEXPORTLINECONNECTION) {}
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableExportLineConnection"; }
};

}  // namespace brennic
