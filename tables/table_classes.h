// The table classes of the program, registered with the table-class registry from one written
// list (table_classes.cpp), so that no class depends on a static initialiser to be found.
#pragma once

namespace brennic {

// Registers every table class built so far: the kernel's, the base classes and the modules'.
// Registering again replaces each class with itself (and drops a stand-in of the same name).
void RegisterTableClasses();
// RegisterTableClasses once per process; later calls do nothing.
void EnsureTableClassesRegistered();

}  // namespace brennic
