/*
 * Registers the link as an observer of its current master and turns the master's notifications
 * into the two handler calls. SetDataSource moves the registration from the old master to the new
 * one, and the destructor ends it. Both handlers need an open detail, and the change handler an
 * open master too.
 */
#include "platform/dataset/master_data_link.h"

namespace brennic {

TMasterDataLink::TMasterDataLink(DataSetCore* detail, Handler onMasterChange,
                                 Handler onMasterDisable)
    : fDetail(detail),
      fOnMasterChange(std::move(onMasterChange)),
      fOnMasterDisable(std::move(onMasterDisable)) {}

TMasterDataLink::~TMasterDataLink() {
  if (fMaster) fMaster->RemoveMasterLinkObserver(this);
}

bool TMasterDataLink::Active() const {
  return fMaster && fMaster->Active() && fDetail && fDetail->Active();
}

void TMasterDataLink::SetDataSource(DataSetCore* value) {
  if (value == fMaster) return;
  // Read before the switch, as Active() looks at fMaster.
  const bool wasActive = Active();
  if (fMaster) fMaster->RemoveMasterLinkObserver(this);
  fMaster = value;
  if (fMaster) fMaster->AddMasterLinkObserver(this);
  if (Active()) {
    MasterChanged();
  } else if (wasActive) {
    MasterDisabled();
  }
}

void TMasterDataLink::SetFieldNames(const String& value) {
  fFieldNames = value;
  if (Active()) MasterChanged();
}

std::vector<TField*> TMasterDataLink::Fields() const {
  std::vector<TField*> fields;
  if (!fMaster) return fields;
  size_t from = 0;
  while (from <= fFieldNames.size()) {
    // The cap ends the last name at the text's end: "A;;B" gives A and B, the empty name skipped.
    const size_t end = std::min(fFieldNames.find(u';', from), fFieldNames.size());
    const String name = fFieldNames.substr(from, end - from);
    if (!name.empty()) fields.push_back(fMaster->FieldByName(name));
    from = end + 1;
  }
  return fields;
}

void TMasterDataLink::MasterChanged() {
  if (Active() && fOnMasterChange) fOnMasterChange();
}

void TMasterDataLink::MasterDisabled() {
  if (fDetail && fDetail->Active() && fOnMasterDisable) fOnMasterDisable();
}

}  // namespace brennic
