#include "tables/ar_ap_table_classes.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "tables/ap/ap_settled_table.h"
#include "tables/ap/ap_trans_table.h"
#include "tables/ar/ar_settled_table.h"
#include "tables/ar/ar_trans_table.h"

namespace brennic {
namespace {

template <class T>
TvqTable* Make() {
  return new T();
}

}  // namespace

void RegisterARAPTableClasses() {
  const TableClassInfo classes[] = {
      {u"_TTableARTrans", IDTABLEARTRANSACTIONS, &Make<TTableARTrans>},
      {u"_TTableARSettled", IDTABLEARSETTLED, &Make<TTableARSettled>},
      {u"_TTableAPTrans", IDTABLEAPTRANSACTIONS, &Make<TTableAPTrans>},
      {u"_TTableAPSettled", IDTABLEAPSETTLED, &Make<TTableAPSettled>},
  };
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

}  // namespace brennic
