/*
 * Runs three installers one after another; an exception from one keeps the later ones from
 * running.
 */
#include "upgrade/program_lookups.h"

#include "documents/webservices/web_service_contracts.h"
#include "menus/install_menus.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic {

void InstallProgramLookups() {
  InstallVocabulary();
  InstallWebServiceContracts();
  InstallMenus();
}

}  // namespace brennic
