// The voucher series (GLVOUCHE) of a period and user, and the account symbols (GLACCSYM).
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {

class TTableGLVoucherSeries : public TBoundTable<GLVoucherSeriesObject> {
 public:
  TTableGLVoucherSeries() : TBoundTable(u"COMPANY", IDTABLEGLVOUCHERSERIES) {}
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableGLVoucherSeries"; }
  void DoCreateFields() override;
};

class TTableGLAccountSymbols : public TBoundTable<GLAccountSymbolObject> {
 public:
  TTableGLAccountSymbols() : TBoundTable(u"COMPANY", IDTABLEGLACCOUNTSYMBOL) {}
  // Raises what it collected, like the other tables: a refused symbol is never stored.
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableGLAccountSymbols"; }
};

}  // namespace brennic
