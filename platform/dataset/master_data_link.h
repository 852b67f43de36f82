// A detail's link to a master dataset: the master (the data source), the names of the master's
// fields that drive the detail, and two handlers. The link is active while master and detail are
// both open; then every move or change of the master calls onMasterChange, and the master's
// closing calls onMasterDisable.
#pragma once

#include <functional>
#include <vector>

#include "platform/dataset/dataset.h"

namespace brennic {

class TMasterDataLink : public MasterLinkObserver {
 public:
  using Handler = std::function<void()>;
  TMasterDataLink(DataSetCore* detail, Handler onMasterChange, Handler onMasterDisable);
  ~TMasterDataLink() override;
  TMasterDataLink(const TMasterDataLink&) = delete;
  TMasterDataLink& operator=(const TMasterDataLink&) = delete;

  DataSetCore* DataSource() const { return fMaster; }
  // Follows value from now on; an active link applies the master at once.
  void SetDataSource(DataSetCore* value);
  const String& FieldNames() const { return fFieldNames; }
  void SetFieldNames(const String& value);
  // The master's fields named by FieldNames (";"-separated), in order; EDatabaseError for a name
  // the master lacks. Empty without a master.
  std::vector<TField*> Fields() const;
  bool Active() const;

  void MasterChanged() override;
  void MasterDisabled() override;
  DataSetCore* DetailDataSet() const override { return fDetail; }

 private:
  DataSetCore* fDetail;
  DataSetCore* fMaster = nullptr;
  String fFieldNames;
  Handler fOnMasterChange, fOnMasterDisable;
};

}  // namespace brennic
