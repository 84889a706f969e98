#pragma once

// The task handler's scheduling step of one entry, kept in LocalUpgradeStatusEntry::workerStep.
// An entry has a worker exactly in the steps UPLOADING, UPGRADING, FINISHED and the two cancel
// steps.
enum LOCAL_UPGRADE_FUNC {
    // Idle: done, stopped before it started, or restored in a final state.
    LOCAL_UPGRADE_FUNC_NONE = 0,
    // Queued for upload.
    LOCAL_UPGRADE_FUNC_WAIT = 1,
    // Uploading; counts against the upload limit.
    LOCAL_UPGRADE_FUNC_UPLOADING = 2,
    // The device was triggered and is being watched; does not count against the limit.
    LOCAL_UPGRADE_FUNC_UPGRADING = 3,
    // The worker reported a final state and waits to be reaped.
    LOCAL_UPGRADE_FUNC_FINISHED = 4,
    // Not used; kept so that the numbers stay those of the other steps.
    LOCAL_UPGRADE_FUNC_WAIT_TO_CANCEL = 5,
    // A client asked to stop a running entry.
    LOCAL_UPGRADE_FUNC_UPLOADING_TO_CANCEL = 6,
    // The stop request was passed to the worker.
    LOCAL_UPGRADE_FUNC_UPLOADING_TO_CANCEL_WAIT = 7,
};
