# Read twice: by tests/CMakeLists.txt for the entries it adds itself (the shards), and by ctest
# for those it lists from the test programs (the last of tests/' include files). The entries that run longest start first, so that a run on few cores does not end with one long
# entry alone while the other cores idle. In start order, each with its seconds in a sanitizer
# run on two cores; the second (a table shard) is out of that order because it needs nothing of
# the first: the upgrade's entries wait for the one that writes the shared sample (tests/support/
# sample/shared_sample_folder.h), and a core that waits is idle. Every entry listed starts before
# every entry not listed, which keeps the cost of its kind (cmake/Brennic.cmake); an entry that a
# build does not have is passed over. Once ctest has timed a run (Testing/Temporary/
# CTestCostData.txt) it orders by those times instead.
set(brennic_entries_in_start_order
  UpgradeInterrupted.KilledBetweenThePartsOfATransactionOverTwoFoldersThenRunAgain  # 120
  test_tables_shard_0  # 43
  UpgradeInterrupted.KilledInsideTheBigStepsOfALargeCompanyThenRunAgain  # 103
  test_upgrade_shared_2  # 98
  test_upgrade_shared_1  # 97
  test_upgrade_shared_3  # 85
  UpgradeInterrupted.ADeviceThatCannotReadThenRunAgain  # 83
  UpgradeInterrupted.AReadThatFailsOnceThenRunAgain  # 82
  test_upgrade_shard_0  # 82
  test_upgrade_shared_0  # 80
  UpgradeInterrupted.AFailingDeviceThenRunAgain  # 75
  UpgradeInterrupted.ADiskThatFillsUpThenRunAgain  # 74
  UpgradeInterrupted.KilledAtAnyMomentThenRunAgain  # 73
  InstallationLock.TwoRunsStartedTogetherGiveTheRowsOfOneCleanRun  # 71
  StopRequest.ASignaledRunStopsAtASafePointAndTheNextRunFinishesIt  # 64
  SyncTemplates.AMissingTemplateStopsTheCompanyUntilItIsBack  # 51
  sample_installation_upgrades_end_to_end  # 48
  test_tables_shard_6  # 40
  test_tables_shard_4  # 36
  test_tables_shard_7  # 33
  SecondRun.LeavesEveryFileAsTheFirstAndKeepsTheIndexAClassAdded  # 32
  test_db_shard_3  # 32
  test_tables_shard_3  # 32
)
set(brennic_entry_cost 200000)
foreach(brennic_entry IN LISTS brennic_entries_in_start_order)
  # When the build is configured, only the entries it has; ctest passes over the others.
  if(NOT COMMAND add_library)
    set_tests_properties(${brennic_entry} PROPERTIES COST ${brennic_entry_cost})
  elseif(TEST ${brennic_entry})
    set_tests_properties(${brennic_entry} PROPERTIES COST ${brennic_entry_cost})
  endif()
  math(EXPR brennic_entry_cost "${brennic_entry_cost} - 1000")
endforeach()
