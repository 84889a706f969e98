<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>Messages</name>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo is uploaded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Reset Password File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Reset Password File is not allowed with online users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload Password Reset File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Configuration File is not allowed with online users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload Configuration File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderators are set successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set moderators.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderator settings are uploaded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload moderator settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderator settings are downloaded from the device successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to download moderator settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name is changed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Full Restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Quick Restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set Device Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network is configured successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to configure WiFi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuring WiFi, please wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is changed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set Password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is removed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove Password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display is configured successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to configure Display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuring Display, please wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to Upgrade Service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, something went wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start synchronization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for network connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderator settings are removed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password doesn&apos;t match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System is busy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Moderator Settings File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZeloBeam Moderator Credentials (*.zbmc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelo Auto Configuration File (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login timeout, please check the network settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password must be between 8-12 characters, and must contain an uppercase letter (A-Z), a lowercase letter (a-z) and a number (0-9).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to sync data with the Backend Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change pincode setting is not allowed for online users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to the Backend Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must restart the program to apply these changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name must NOT contains &quot;|&quot; character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is incorrect. Please enter again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must restart the program and login again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Zelo. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn-on time should be ahead of turn-off time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DB Server Access Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone is connecting to the device. Please try again when nobody is online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep Timer has been set up  successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is asleep. Please try again after device is awake.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password must have at least %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is entered incorrectly three times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slideshow Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is sleeping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click to turn on the display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click to turn off the display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to turn on the display for %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to turn off the display for %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Protection Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Protection Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Education</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your software needs to be upgraded to work with this Zelo device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please turn on WiFi before configuring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on WiFi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Routing Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routing Config File is opened succesfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZeloBeam Routing Config (*.zbrc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Routing Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routing status retrieving...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routing status retrieve failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load from device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to restore device default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Routing Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Options Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Groups Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Click to Edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard Duplicate Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No duplicate device found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 duplicate device(s) found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping the temporary files will eliminate the need to extract this firmware package again. Do you want to keep them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to cancel the firmware update?
Cancellation will not affect any in-progress updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelo Upgrade Package (*.zpkg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exceeded maximum 1000 quantity of updating devices, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected file is an invalid firmware package. Please select again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating %1 device(s) to version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 device(s) are updated successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying the firmware package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware package is incompatible with the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware package is corrupted or invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start firmware update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to cancel firmware update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to complete firmware update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write to your computer storage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does your device have Settings Lock Enabled?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP Live Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a source to start ZP Live Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data on Fleet Console and the devices indicates conflicting Hub configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to stop Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update Hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click to set Moderator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click to set source of ZP Live Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Duplicated Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 duplicated record(s) are found, Do you want to merge them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No duplicated record(s) are found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicated record(s) are merged successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Organization ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password must be between 4 to 12 characters, and contain letters, numbers or symbols.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is added successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is replaced successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough space in device storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to replace device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In-use : %1 User(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use ZeloSign Cloud to manage signage features of this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update is in progress. Please wait for its completion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelo Fleet Console Device List (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Device List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Device List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 device(s) are imported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 device(s) are skipped due to duplications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import existing devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import due to errors in the device file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 device(s) are exported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Screen Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background images: upload in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wound you like to cancel the upload?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to apply another settings, please wait util the current upload is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wound you like to cancel current upload and make a new settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter password to get more Signage information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Device is locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommanded dimensions: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure RS232 cable is installed properly between the OPS module and the LCD panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFID Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate tag ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plug in your RFID reader. If you have installed before please replug in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting the RFID reader ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following device will be submitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following device already existed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 record(s) are imported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 record(s) are skipped due to duplications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No available records found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This would replace all current lists and be unable to recover. Are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to remove all current RFID login list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to clear all RFID data and reader(s) from all devices?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add the RFID reader.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update to device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export the RFID login list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove the RFID login list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to clear device(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update device(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The RFID tag ID can not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The above list is allowed to lock or unlock screen with the RFID Reader.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room name can not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name field is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Screen Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying sleep timer settings may turn off autoplay, do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying autoplay settings may turn off the sleep timer feature, do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Edition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminate Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate the Wi-Fi and Bluetooth Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Routing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not enter sleep mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter sleep mode after idle-timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget Password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Google Cast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable AirPlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable AirPlay Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Miracast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Miracast PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Require Agreement to Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Network Stablility Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cast Screen Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Cast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miracast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signage Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Signage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Signage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Play Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audo-start signage after idle-timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audo-start playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show connection info during signage playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-play from external storage upon it&apos;s insertion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial user will be connected as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The moderator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A normal user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proper moderator credentials are needed to be connected as the moderator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1024 x 768</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1280 x 800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1280 x 720 (720p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920 x 1080 (1080p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文 (繁體)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文 (简体)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日本語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Français</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Español</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pу́сский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Svenska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>한국어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable HDMI-CEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Log Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable App Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Home-Screen Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>audioconfig</name>
    <message>
        <source>Audio Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>44.1 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>48 kHz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>deviceidlemode</name>
    <message>
        <source>Sleep Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
