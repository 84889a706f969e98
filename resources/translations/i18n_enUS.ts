<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>This software enables  you to manage ZeloBeam products over the network.</source>
        <translation>This software enables  you to manage ZeloBeam products over the network.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>CUpgrade</name>
    <message>
        <source>The installer could not be saved.</source>
        <translation>The installer could not be saved.</translation>
    </message>
</context>
<context>
    <name>CUpgradeController</name>
    <message>
        <source>You need to be an administrator of this computer to upgrade ZeloDesk software.</source>
        <translation>You need to be an administrator of this computer to upgrade ZeloDesk software.</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Firmware is up to date.</source>
        <translation>Firmware is up to date.</translation>
    </message>
    <message>
        <source>Password should have 3~12 characters or digits.</source>
        <translation>Password should have 3~12 characters or digits.</translation>
    </message>
    <message>
        <source>Server Not Found.</source>
        <translation>Server Not Found.</translation>
    </message>
    <message>
        <source>Unknown Reasons.</source>
        <translation>Unknown Reasons.</translation>
    </message>
    <message>
        <source>No Settings Password.</source>
        <translation>No Settings Password.</translation>
    </message>
    <message>
        <source>Reboot is needed.</source>
        <translation>Reboot is needed.</translation>
    </message>
    <message>
        <source>Hotspot mode is disabled when LAN is in use.</source>
        <translation>Hotspot mode is disabled when LAN is in use.</translation>
    </message>
    <message>
        <source>Start.</source>
        <translation>Start.</translation>
    </message>
    <message>
        <source>No Internet access.</source>
        <translation>No Internet access.</translation>
    </message>
    <message>
        <source>Upgrade is available.</source>
        <translation>Upgrade is available.</translation>
    </message>
    <message>
        <source>Upgrade is unavailable.</source>
        <translation>Upgrade is unavailable.</translation>
    </message>
    <message>
        <source>Download is in progress.</source>
        <translation>Download is in progress.</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Download is completed.</translation>
    </message>
    <message>
        <source>Software Update Failed.</source>
        <translation>Software Update Failed.</translation>
    </message>
    <message>
        <source>Install.</source>
        <translation>Install.</translation>
    </message>
    <message>
        <source>Reboot.</source>
        <translation>Reboot.</translation>
    </message>
    <message>
        <source>Clear.</source>
        <translation>Clear.</translation>
    </message>
    <message>
        <source>Your software is up-to-date.</source>
        <translation>Your software is up-to-date.</translation>
    </message>
</context>
<context>
    <name>CustomWindow</name>
    <message>
        <source>ZeloBeam Lantern Suite</source>
        <translation>ZeloBeam Lantern Suite</translation>
    </message>
</context>
<context>
    <name>DM</name>
    <message>
        <source>All Devices</source>
        <translation>All Devices</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Unassigned Devices</translation>
    </message>
    <message>
        <source>Group List: </source>
        <translation>Group List: </translation>
    </message>
    <message>
        <source>Multi Selection</source>
        <translation>Multi Selection</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Edit View</translation>
    </message>
    <message>
        <source>Group List:</source>
        <translation>Group List:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hub List: </source>
        <translation>Hub List: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1

The file is kept as it is. The next change saves a new device database and moves this file aside as:
%2</source>
        <translation>%1

The file is kept as it is. The next change saves a new device database and moves this file aside as:
%2</translation>
    </message>
</context>
<context>
    <name>DeviceDiscoveryMenuButton</name>
    <message>
        <source>Discover Devices</source>
        <translation>Discover Devices</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Generate Configuration File</translation>
    </message>
</context>
<context>
    <name>DeviceListActionsMenu</name>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Hide/Show Columns</translation>
    </message>
</context>
<context>
    <name>DeviceListUI</name>
    <message>
        <source>Device Manager</source>
        <translation>Device Manager</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>DeviceMenuButton</name>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Auto Discover</source>
        <translation>Auto Discover</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Generate Configuration File</translation>
    </message>
</context>
<context>
    <name>DeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>Device Setting</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Room Name</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Set Moderator</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>App Version</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Online Update</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Build Version</translation>
    </message>
    <message>
        <source>Software Edition</source>
        <translation>Software Edition</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Online Users</translation>
    </message>
    <message>
        <source>Terminate Session</source>
        <translation>Terminate Session</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi and Bluetooth Features</source>
        <translation>Activate the Wi-Fi and Bluetooth Features</translation>
    </message>
    <message>
        <source>WiFi Mode</source>
        <translation>WiFi Mode</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Configure WiFi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WiFi IP</source>
        <translation>WiFi IP</translation>
    </message>
    <message>
        <source>Network Routing</source>
        <translation>Network Routing</translation>
    </message>
    <message>
        <source>Wi-Fi SSID</source>
        <translation>Wi-Fi SSID</translation>
    </message>
    <message>
        <source>Hotspot SSID</source>
        <translation>Hotspot SSID</translation>
    </message>
    <message>
        <source>Hotspot IP</source>
        <translation>Hotspot IP</translation>
    </message>
    <message>
        <source>LAN IP</source>
        <translation>LAN IP</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WIFI Mac Address</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN Mac Address</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Sleep Timer</translation>
    </message>
    <message>
        <source>Do not enter sleep mode</source>
        <translation>Do not enter sleep mode</translation>
    </message>
    <message>
        <source>Enter sleep mode after idle-timeout</source>
        <translation>Enter sleep mode after idle-timeout</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Always on</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Blue Light Filter</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Home Screen</source>
        <translation>Home Screen</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>Settings Protection</source>
        <translation>Settings Protection</translation>
    </message>
    <message>
        <source>Set ...</source>
        <translation>Set ...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Forget Password?</source>
        <translation>Forget Password?</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Screen Lock</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Set Password</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Screen-Cast Configuration</translation>
    </message>
    <message>
        <source>Enable Presentation</source>
        <translation>Enable Presentation</translation>
    </message>
    <message>
        <source>Disable Presentation</source>
        <translation>Disable Presentation</translation>
    </message>
    <message>
        <source>Enable Google Cast</source>
        <translation>Enable Google Cast</translation>
    </message>
    <message>
        <source>Enable AirPlay</source>
        <translation>Enable AirPlay</translation>
    </message>
    <message>
        <source>Enable AirPlay Code</source>
        <translation>Enable AirPlay Code</translation>
    </message>
    <message>
        <source>Enable Miracast</source>
        <translation>Enable Miracast</translation>
    </message>
    <message>
        <source>Enable Miracast PIN</source>
        <translation>Enable Miracast PIN</translation>
    </message>
    <message>
        <source>PIN Required</source>
        <translation>PIN Required</translation>
    </message>
    <message>
        <source>Require Agreement to Present</source>
        <translation>Require Agreement to Present</translation>
    </message>
    <message>
        <source>Enable Network Stablility Monitor</source>
        <translation>Enable Network Stablility Monitor</translation>
    </message>
    <message>
        <source>Cast Screen Method</source>
        <translation>Cast Screen Method</translation>
    </message>
    <message>
        <source>Google Cast</source>
        <translation>Google Cast</translation>
    </message>
    <message>
        <source>Miracast</source>
        <translation>Miracast</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Auto Play</translation>
    </message>
    <message>
        <source>Signage Setup</source>
        <translation>Signage Setup</translation>
    </message>
    <message>
        <source>Enable Signage</source>
        <translation>Enable Signage</translation>
    </message>
    <message>
        <source>Disable Signage</source>
        <translation>Disable Signage</translation>
    </message>
    <message>
        <source>Auto-Play Setup</source>
        <translation>Auto-Play Setup</translation>
    </message>
    <message>
        <source>Audo-start signage after idle-timeout</source>
        <translation>Audo-start signage after idle-timeout</translation>
    </message>
    <message>
        <source>Audo-start playlist</source>
        <translation>Audo-start playlist</translation>
    </message>
    <message>
        <source>Show connection info during signage playback</source>
        <translation>Show connection info during signage playback</translation>
    </message>
    <message>
        <source>Auto-play from external storage upon it&apos;s insertion</source>
        <translation>Auto-play from external storage upon it&apos;s insertion</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Initial user will be connected as</source>
        <translation>Initial user will be connected as</translation>
    </message>
    <message>
        <source>The moderator</source>
        <translation>The moderator</translation>
    </message>
    <message>
        <source>A normal user</source>
        <translation>A normal user</translation>
    </message>
    <message>
        <source>Proper moderator credentials are needed to be connected as the moderator.</source>
        <translation>Proper moderator credentials are needed to be connected as the moderator.</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Misc.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Auto Config</source>
        <translation>Auto Config</translation>
    </message>
    <message>
        <source>1024 x 768</source>
        <translation>1024 x 768</translation>
    </message>
    <message>
        <source>1280 x 800</source>
        <translation>1280 x 800</translation>
    </message>
    <message>
        <source>1280 x 720 (720p)</source>
        <translation>1280 x 720 (720p)</translation>
    </message>
    <message>
        <source>1920 x 1080 (1080p)</source>
        <translation>1920 x 1080 (1080p)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文 (繁體)</source>
        <translation>中文 (繁體)</translation>
    </message>
    <message>
        <source>中文 (简体)</source>
        <translation>中文 (简体)</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Pу́сский</source>
        <translation>Pу́сский</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Svenska</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Time Zone</translation>
    </message>
    <message>
        <source>Enable HDMI-CEC</source>
        <translation>Enable HDMI-CEC</translation>
    </message>
    <message>
        <source>Enable Log Download</source>
        <translation>Enable Log Download</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Enable App Store</source>
        <translation>Enable App Store</translation>
    </message>
    <message>
        <source>Enable Home-Screen Settings</source>
        <translation>Enable Home-Screen Settings</translation>
    </message>
    <message>
        <source>NTP Setting</source>
        <translation>NTP Setting</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>System Time</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>NTP Server</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Log Download</source>
        <translation>Log Download</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>Restart Device</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>Restart ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Reboot Now</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Daily Auto-Reboot</translation>
    </message>
    <message>
        <source>Configure Device</source>
        <translation>Configure Device</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Upload Configuration File</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Configure Home Screen</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>Set RFID Login</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Signage</source>
        <translation>Signage</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message>
        <source>PIN Code settings</source>
        <translation>PIN Code settings</translation>
    </message>
    <message>
        <source>Secure Connection</source>
        <translation>Secure Connection</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully, </source>
        <translation>Configuration File is uploaded successfully, </translation>
    </message>
    <message>
        <source>please wait ...</source>
        <translation>please wait ...</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully, </source>
        <translation>Password Reset File is uploaded successfully, </translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Bad File Format.</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>Last Played</translation>
    </message>
    <message>
        <source>Not Selected</source>
        <translation>Not Selected</translation>
    </message>
</context>
<context>
    <name>DeviceTableBase</name>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Double Click to Edit.</translation>
    </message>
    <message>
        <source>Drag Item to left side to change Group.</source>
        <translation>Drag Item to left side to change Group.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>DeviceTypeSelectDialog</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Home Screen Config</translation>
    </message>
    <message>
        <source>Multiple device types have been detected. Please specify one device type.</source>
        <translation>Multiple device types have been detected. Please specify one device type.</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
</context>
<context>
    <name>DeviceUI</name>
    <message>
        <source>Add New Device</source>
        <translation>Add New Device</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Room Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>Duplicate Device</source>
        <translation>Duplicate Device</translation>
    </message>
    <message>
        <source>The device has been added before as below:</source>
        <translation>The device has been added before as below:</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Add another one&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Add another one&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Create New Device</source>
        <translation>Create New Device</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Edit Device</translation>
    </message>
    <message>
        <source>Duplicate Device Found</source>
        <translation>Duplicate Device Found</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>DuplicateListUI</name>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Merge Duplicated Records</translation>
    </message>
    <message>
        <source>The following records have conflicting Group info. Please select the one you desire.</source>
        <translation>The following records have conflicting Group info. Please select the one you desire.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Room Name</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ExportMenuButton</name>
    <message>
        <source>To HTML</source>
        <translation>To HTML</translation>
    </message>
    <message>
        <source>To CSV</source>
        <translation>To CSV</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateUI</name>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Room Name</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>On-Premises Update</source>
        <translation>On-Premises Update</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selected : &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selected : &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Online Update</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>All Devices</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Online Devices</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Update the firmware of %1 device(s) now?
The devices restart when the update is installed.</source>
        <translation>Update the firmware of %1 device(s) now?
The devices restart when the update is installed.</translation>
    </message>
    <message>
        <source>No device is checked.</source>
        <translation>No device is checked.</translation>
    </message>
</context>
<context>
    <name>GenConfigFile</name>
    <message>
        <source>Generate Configuration File</source>
        <translation>Generate Configuration File</translation>
    </message>
    <message>
        <source>1. Which device type are you like to setup?</source>
        <translation>1. Which device type are you like to setup?</translation>
    </message>
    <message>
        <source>ZeloArc</source>
        <translation>ZeloArc</translation>
    </message>
    <message>
        <source>ZeloSpan</source>
        <translation>ZeloSpan</translation>
    </message>
    <message>
        <source>ZeloPanel</source>
        <translation>ZeloPanel</translation>
    </message>
    <message>
        <source>ZeloRay</source>
        <translation>ZeloRay</translation>
    </message>
    <message>
        <source>ZeloKite</source>
        <translation>ZeloKite</translation>
    </message>
    <message>
        <source>ZeloLumen</source>
        <translation>ZeloLumen</translation>
    </message>
    <message>
        <source>ZeloQ9</source>
        <translation>ZeloQ9</translation>
    </message>
    <message>
        <source>2. Does your device have Settings Protection enabled?</source>
        <translation>2. Does your device have Settings Protection enabled?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Current Settings Password:</source>
        <translation>Current Settings Password:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Edition:</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Corporate</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Time Zone:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文 (繁體)</source>
        <translation>中文 (繁體)</translation>
    </message>
    <message>
        <source>中文 (简体)</source>
        <translation>中文 (简体)</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Pу́сский</source>
        <translation>Pу́сский</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Svenska</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Clear Settings Password:</source>
        <translation>Clear Settings Password:</translation>
    </message>
    <message>
        <source>New Settings Password:</source>
        <translation>New Settings Password:</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi &amp; Bluetooth:</source>
        <translation>Activate the Wi-Fi &amp; Bluetooth:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Security:</translation>
    </message>
    <message>
        <source>WEP/WPA/WPA2</source>
        <translation>WEP/WPA/WPA2</translation>
    </message>
    <message>
        <source>802.1x</source>
        <translation>802.1x</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Identity:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Screen-Cast Configuration</translation>
    </message>
    <message>
        <source>Google Cast:</source>
        <translation>Google Cast:</translation>
    </message>
    <message>
        <source>AirPlay:</source>
        <translation>AirPlay:</translation>
    </message>
    <message>
        <source>AirPlay Code:</source>
        <translation>AirPlay Code:</translation>
    </message>
    <message>
        <source>Miracast:</source>
        <translation>Miracast:</translation>
    </message>
    <message>
        <source>Miracast PIN:</source>
        <translation>Miracast PIN:</translation>
    </message>
    <message>
        <source>PIN Required:</source>
        <translation>PIN Required:</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Reporting Service:</source>
        <translation>Reporting Service:</translation>
    </message>
    <message>
        <source>Report Period:</source>
        <translation>Report Period:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>000.000.000.000; </source>
        <translation>000.000.000.000; </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Port Number:</translation>
    </message>
    <message>
        <source>ZeloSign Cloud</source>
        <translation>ZeloSign Cloud</translation>
    </message>
    <message>
        <source>Cloud Service:</source>
        <translation>Cloud Service:</translation>
    </message>
    <message>
        <source>Default Web Address (URL)</source>
        <translation>Default Web Address (URL)</translation>
    </message>
    <message>
        <source>Web Address (URL):</source>
        <translation>Web Address (URL):</translation>
    </message>
    <message>
        <source>https://signage-cloud.invalid/</source>
        <translation>https://signage-cloud.invalid/</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>Organization ID:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Save ...</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>File Saved successfully.</source>
        <translation>File Saved successfully.</translation>
    </message>
</context>
<context>
    <name>GroupActionsMenu</name>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>Multiple Selection</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sort by Name</translation>
    </message>
    <message>
        <source>Sort by Device Quantity</source>
        <translation>Sort by Device Quantity</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>List View</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Edit View</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Cancel All Hidden</translation>
    </message>
</context>
<context>
    <name>GroupItemUI</name>
    <message>
        <source>Delete Group.</source>
        <translation>Delete Group.</translation>
    </message>
    <message>
        <source>Edit Group.</source>
        <translation>Edit Group.</translation>
    </message>
</context>
<context>
    <name>GroupUI</name>
    <message>
        <source>Add New Group</source>
        <translation>Add New Group</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Device Filter</source>
        <translation>Device Filter</translation>
    </message>
    <message>
        <source>Devices:</source>
        <translation>Devices:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Room Name</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>All Devices</translation>
    </message>
    <message>
        <source>Devices of this Hub</source>
        <translation>Devices of this Hub</translation>
    </message>
    <message>
        <source>Devices of other Hubs</source>
        <translation>Devices of other Hubs</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Unassigned Devices</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Devices of this Group</source>
        <translation>Devices of this Group</translation>
    </message>
    <message>
        <source>Devices of other Groups</source>
        <translation>Devices of other Groups</translation>
    </message>
    <message>
        <source>Create New Hub</source>
        <translation>Create New Hub</translation>
    </message>
    <message>
        <source>Create New Group</source>
        <translation>Create New Group</translation>
    </message>
    <message>
        <source>Edit Hub</source>
        <translation>Edit Hub</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Edit Group</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Group Name field empty.</source>
        <translation>Group Name field empty.</translation>
    </message>
    <message>
        <source>Group already exists.</source>
        <translation>Group already exists.</translation>
    </message>
</context>
<context>
    <name>Group_ComboBoxItemDelegate</name>
    <message>
        <source>Unassigned Devices</source>
        <translation>Unassigned Devices</translation>
    </message>
</context>
<context>
    <name>GroupedDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Group Operations</source>
        <translation>Group Operations</translation>
    </message>
    <message>
        <source>Not sent: the settings password was refused.</source>
        <translation>Not sent: the settings password was refused.</translation>
    </message>
    <message>
        <source>Not sent: the device cannot be reached.</source>
        <translation>Not sent: the device cannot be reached.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>No answer from the device.</source>
        <translation>No answer from the device.</translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Bad File Format.</translation>
    </message>
</context>
<context>
    <name>InputPassword</name>
    <message>
        <source>Enter Password to Continue</source>
        <translation>Enter Password to Continue</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Passwords can&apos;t be empty. Try again?</translation>
    </message>
</context>
<context>
    <name>LightBoxMessageUI</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LocalUpgradeSelectDialog</name>
    <message>
        <source>Select File</source>
        <translation>Select File</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Browse&lt;/span&gt;&amp;quot; to select or &lt;span style=&quot; font-weight:600;&quot;&gt;drop&lt;/span&gt; the firmware package here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Click &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Browse&lt;/span&gt;&amp;quot; to select or &lt;span style=&quot; font-weight:600;&quot;&gt;drop&lt;/span&gt; the firmware package here.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Task Name</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package:</source>
        <translation>%1 device(s) will be updated to the following firmware package:</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package.</source>
        <translation>%1 device(s) will be updated to the following firmware package.</translation>
    </message>
    <message>
        <source>Applicable Model</source>
        <translation>Applicable Model</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>Extracting the firmware package...</source>
        <translation>Extracting the firmware package...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
</context>
<context>
    <name>LogoUploader</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Home Screen Config</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>(256, 256)</source>
        <translation>(256, 256)</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Open ...</translation>
    </message>
    <message>
        <source>Cropped</source>
        <translation>Cropped</translation>
    </message>
    <message>
        <source>Full Sized</source>
        <translation>Full Sized</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Target:</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Save ...</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Lock Aspect Ratio</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Open Image File</translation>
    </message>
    <message>
        <source>Image formats (*.png *.jpg *.jpeg)</source>
        <translation>Image formats (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Image file is saved successfully.</source>
        <translation>Image file is saved successfully.</translation>
    </message>
    <message>
        <source>Failed to save the image file.</source>
        <translation>Failed to save the image file.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zelo Screen Relay</source>
        <translation>Zelo Screen Relay</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>cancel</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Disconnected.</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Connected.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Logo is uploaded successfully.</source>
        <translation>Logo is uploaded successfully.</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Set Password</translation>
    </message>
    <message>
        <source>Upload Reset Password File</source>
        <translation>Upload Reset Password File</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully.</source>
        <translation>Password Reset File is uploaded successfully.</translation>
    </message>
    <message>
        <source>Upload Reset Password File is not allowed with online users.</source>
        <translation>Upload Reset Password File is not allowed with online users.</translation>
    </message>
    <message>
        <source>Failed to upload Password Reset File.</source>
        <translation>Failed to upload Password Reset File.</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Upload Configuration File</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully.</source>
        <translation>Configuration File is uploaded successfully.</translation>
    </message>
    <message>
        <source>Upload Configuration File is not allowed with online users.</source>
        <translation>Upload Configuration File is not allowed with online users.</translation>
    </message>
    <message>
        <source>Failed to upload Configuration File.</source>
        <translation>Failed to upload Configuration File.</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Set Moderator</translation>
    </message>
    <message>
        <source>Moderators are set successfully.</source>
        <translation>Moderators are set successfully.</translation>
    </message>
    <message>
        <source>Failed to set moderators.</source>
        <translation>Failed to set moderators.</translation>
    </message>
    <message>
        <source>Moderator settings are uploaded successfully.</source>
        <translation>Moderator settings are uploaded successfully.</translation>
    </message>
    <message>
        <source>Failed to upload moderator settings.</source>
        <translation>Failed to upload moderator settings.</translation>
    </message>
    <message>
        <source>Moderator settings are downloaded from the device successfully.</source>
        <translation>Moderator settings are downloaded from the device successfully.</translation>
    </message>
    <message>
        <source>Failed to download moderator settings.</source>
        <translation>Failed to download moderator settings.</translation>
    </message>
    <message>
        <source>Reset successfully.</source>
        <translation>Reset successfully.</translation>
    </message>
    <message>
        <source>Device Name is changed successfully.</source>
        <translation>Device Name is changed successfully.</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>Full Reset</translation>
    </message>
    <message>
        <source>Failed to Full Restart.</source>
        <translation>Failed to Full Restart.</translation>
    </message>
    <message>
        <source>Quick Reset</source>
        <translation>Quick Reset</translation>
    </message>
    <message>
        <source>Failed to Quick Restart.</source>
        <translation>Failed to Quick Restart.</translation>
    </message>
    <message>
        <source>Failed to set Device Name.</source>
        <translation>Failed to set Device Name.</translation>
    </message>
    <message>
        <source>Network is configured successfully.</source>
        <translation>Network is configured successfully.</translation>
    </message>
    <message>
        <source>Failed to configure WiFi.</source>
        <translation>Failed to configure WiFi.</translation>
    </message>
    <message>
        <source>Configuring WiFi, please wait ...</source>
        <translation>Configuring WiFi, please wait ...</translation>
    </message>
    <message>
        <source>Password is changed successfully.</source>
        <translation>Password is changed successfully.</translation>
    </message>
    <message>
        <source>Failed to set Password.</source>
        <translation>Failed to set Password.</translation>
    </message>
    <message>
        <source>Password is removed successfully.</source>
        <translation>Password is removed successfully.</translation>
    </message>
    <message>
        <source>Failed to remove Password.</source>
        <translation>Failed to remove Password.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Password already exists.</source>
        <translation>Password already exists.</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmware Upgrade</translation>
    </message>
    <message>
        <source>Display is configured successfully.</source>
        <translation>Display is configured successfully.</translation>
    </message>
    <message>
        <source>Failed to configure Display.</source>
        <translation>Failed to configure Display.</translation>
    </message>
    <message>
        <source>Configuring Display, please wait ...</source>
        <translation>Configuring Display, please wait ...</translation>
    </message>
    <message>
        <source>Failed to connect to Upgrade Service.</source>
        <translation>Failed to connect to Upgrade Service.</translation>
    </message>
    <message>
        <source>No permission.</source>
        <translation>No permission.</translation>
    </message>
    <message>
        <source>Sorry, something went wrong.</source>
        <translation>Sorry, something went wrong.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Action canceled.</source>
        <translation>Action canceled.</translation>
    </message>
    <message>
        <source>Start synchronization.</source>
        <translation>Start synchronization.</translation>
    </message>
    <message>
        <source>Synchronization finished.</source>
        <translation>Synchronization finished.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Waiting for network connection...</source>
        <translation>Waiting for network connection...</translation>
    </message>
    <message>
        <source>Moderator settings are removed successfully.</source>
        <translation>Moderator settings are removed successfully.</translation>
    </message>
    <message>
        <source>Password doesn&apos;t match.</source>
        <translation>Password doesn&apos;t match.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>System is busy.</source>
        <translation>System is busy.</translation>
    </message>
    <message>
        <source>Open Moderator Settings File</source>
        <translation>Open Moderator Settings File</translation>
    </message>
    <message>
        <source>ZeloBeam Moderator Credentials (*.zbmc)</source>
        <translation>ZeloBeam Moderator Credentials (*.zbmc)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Read File</translation>
    </message>
    <message>
        <source>Create File</source>
        <translation>Create File</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Cannot open file:
%1</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Cannot create file</translation>
    </message>
    <message>
        <source>Save Log file</source>
        <translation>Save Log file</translation>
    </message>
    <message>
        <source>*.log</source>
        <translation>*.log</translation>
    </message>
    <message>
        <source>Zelo Auto Configuration File (*.xml)</source>
        <translation>Zelo Auto Configuration File (*.xml)</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>Binary (*.bin)</translation>
    </message>
    <message>
        <source>Login successfully</source>
        <translation>Login successfully</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Login failed</translation>
    </message>
    <message>
        <source>Login timeout, please check the network settings</source>
        <translation>Login timeout, please check the network settings</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Password must be between 8-12 characters, and must contain an uppercase letter (A-Z), a lowercase letter (a-z) and a number (0-9).</source>
        <translation>Password must be between 8-12 characters, and must contain an uppercase letter (A-Z), a lowercase letter (a-z) and a number (0-9).</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Passwords can&apos;t be empty. Try again?</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WIFI Mac Address</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN Mac Address</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Are you sure to delete?</translation>
    </message>
    <message>
        <source>Failed to sync data with the Backend Server</source>
        <translation>Failed to sync data with the Backend Server</translation>
    </message>
    <message>
        <source>Change pincode setting is not allowed for online users</source>
        <translation>Change pincode setting is not allowed for online users</translation>
    </message>
    <message>
        <source>Failed to connect to the Backend Server</source>
        <translation>Failed to connect to the Backend Server</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Authentication Error</translation>
    </message>
    <message>
        <source>You must restart the program to apply these changes.</source>
        <translation>You must restart the program to apply these changes.</translation>
    </message>
    <message>
        <source>Group Name must NOT contains &quot;|&quot; character</source>
        <translation>Group Name must NOT contains &quot;|&quot; character</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Click to edit</translation>
    </message>
    <message>
        <source>User Name can&apos;t be empty</source>
        <translation>User Name can&apos;t be empty</translation>
    </message>
    <message>
        <source>IP address is incorrect. Please enter again.</source>
        <translation>IP address is incorrect. Please enter again.</translation>
    </message>
    <message>
        <source>Invalid access</source>
        <translation>Invalid access</translation>
    </message>
    <message>
        <source>You must restart the program and login again</source>
        <translation>You must restart the program and login again</translation>
    </message>
    <message>
        <source>Data Conflict</source>
        <translation>Data Conflict</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Download Failed</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Uploading</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>Enable DB Server</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>%1 Zelo. All rights reserved.</source>
        <translation>%1 Zelo. All rights reserved.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Everyday</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Please select at least one day.</source>
        <translation>Please select at least one day.</translation>
    </message>
    <message>
        <source>Turn-on time should be ahead of turn-off time.</source>
        <translation>Turn-on time should be ahead of turn-off time.</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Sleep Timer</translation>
    </message>
    <message>
        <source>DB Server Access Mode</source>
        <translation>DB Server Access Mode</translation>
    </message>
    <message>
        <source>Someone is connecting to the device. Please try again when nobody is online.</source>
        <translation>Someone is connecting to the device. Please try again when nobody is online.</translation>
    </message>
    <message>
        <source>Sleep Timer has been set up  successfully.</source>
        <translation>Sleep Timer has been set up  successfully.</translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation>In progress.</translation>
    </message>
    <message>
        <source>Device is asleep. Please try again after device is awake.</source>
        <translation>Device is asleep. Please try again after device is awake.</translation>
    </message>
    <message>
        <source>SSID can&apos;t be empty</source>
        <translation>SSID can&apos;t be empty</translation>
    </message>
    <message>
        <source>SSID is too long</source>
        <translation>SSID is too long</translation>
    </message>
    <message>
        <source>Password must have at least %1 characters</source>
        <translation>Password must have at least %1 characters</translation>
    </message>
    <message>
        <source>Try again?</source>
        <translation>Try again?</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>Password is entered incorrectly three times.</source>
        <translation>Password is entered incorrectly three times.</translation>
    </message>
    <message>
        <source>Configure Protection</source>
        <translation>Configure Protection</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Disable Protection</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Enable Protection</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>Keep Local</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Slideshow Configuration</source>
        <translation>Slideshow Configuration</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 is sleeping</source>
        <translation>%1 is sleeping</translation>
    </message>
    <message>
        <source>%1 is online</source>
        <translation>%1 is online</translation>
    </message>
    <message>
        <source>%1 is offline</source>
        <translation>%1 is offline</translation>
    </message>
    <message>
        <source>Double click to turn on the display</source>
        <translation>Double click to turn on the display</translation>
    </message>
    <message>
        <source>Double click to turn off the display</source>
        <translation>Double click to turn off the display</translation>
    </message>
    <message>
        <source>Do you want to turn on the display for %1?</source>
        <translation>Do you want to turn on the display for %1?</translation>
    </message>
    <message>
        <source>Do you want to turn off the display for %1?</source>
        <translation>Do you want to turn off the display for %1?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Settings Protection Enabled</source>
        <translation>Settings Protection Enabled</translation>
    </message>
    <message>
        <source>Settings Protection Disabled</source>
        <translation>Settings Protection Disabled</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Corporate</translation>
    </message>
    <message>
        <source>Your software needs to be upgraded to work with this Zelo device.</source>
        <translation>Your software needs to be upgraded to work with this Zelo device.</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Configure WiFi</translation>
    </message>
    <message>
        <source>Please turn on WiFi before configuring</source>
        <translation>Please turn on WiFi before configuring</translation>
    </message>
    <message>
        <source>Turn on WiFi</source>
        <translation>Turn on WiFi</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Turn off WiFi</translation>
    </message>
    <message>
        <source>Open Routing Config File</source>
        <translation>Open Routing Config File</translation>
    </message>
    <message>
        <source>Routing Config File is opened succesfully.</source>
        <translation>Routing Config File is opened succesfully.</translation>
    </message>
    <message>
        <source>ZeloBeam Routing Config (*.zbrc)</source>
        <translation>ZeloBeam Routing Config (*.zbrc)</translation>
    </message>
    <message>
        <source>Save Routing Config File</source>
        <translation>Save Routing Config File</translation>
    </message>
    <message>
        <source>Routing status retrieving...</source>
        <translation>Routing status retrieving...</translation>
    </message>
    <message>
        <source>Routing status retrieve failed.</source>
        <translation>Routing status retrieve failed.</translation>
    </message>
    <message>
        <source>Failed to load from device.</source>
        <translation>Failed to load from device.</translation>
    </message>
    <message>
        <source>Failed to restore device default.</source>
        <translation>Failed to restore device default.</translation>
    </message>
    <message>
        <source>Upload Failed.</source>
        <translation>Upload Failed.</translation>
    </message>
    <message>
        <source>Upload Routing Config File</source>
        <translation>Upload Routing Config File</translation>
    </message>
    <message>
        <source>Group Options Menu</source>
        <translation>Group Options Menu</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1 Groups Selected</source>
        <translation>%1 Groups Selected</translation>
    </message>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Double Click to Edit.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Cancel All Hidden</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Not Supported</translation>
    </message>
    <message>
        <source>Discard Duplicate Devices</source>
        <translation>Discard Duplicate Devices</translation>
    </message>
    <message>
        <source>No duplicate device found</source>
        <translation>No duplicate device found</translation>
    </message>
    <message>
        <source>%1 duplicate device(s) found</source>
        <translation>%1 duplicate device(s) found</translation>
    </message>
    <message>
        <source>Push Firmware</source>
        <translation>Push Firmware</translation>
    </message>
    <message>
        <source>Keeping the temporary files will eliminate the need to extract this firmware package again. Do you want to keep them?</source>
        <translation>Keeping the temporary files will eliminate the need to extract this firmware package again. Do you want to keep them?</translation>
    </message>
    <message>
        <source>Are you sure to cancel the firmware update?
Cancellation will not affect any in-progress updates.</source>
        <translation>Are you sure to cancel the firmware update?
Cancellation will not affect any in-progress updates.</translation>
    </message>
    <message>
        <source>Zelo Upgrade Package (*.zpkg)</source>
        <translation>Zelo Upgrade Package (*.zpkg)</translation>
    </message>
    <message>
        <source>Exceeded maximum 1000 quantity of updating devices, please try again.</source>
        <translation>Exceeded maximum 1000 quantity of updating devices, please try again.</translation>
    </message>
    <message>
        <source>The selected file is an invalid firmware package. Please select again.</source>
        <translation>The selected file is an invalid firmware package. Please select again.</translation>
    </message>
    <message>
        <source>Updating %1 device(s) to version %2</source>
        <translation>Updating %1 device(s) to version %2</translation>
    </message>
    <message>
        <source>%1 device(s) are updated successfully.</source>
        <translation>%1 device(s) are updated successfully.</translation>
    </message>
    <message>
        <source>Verifying the firmware package.</source>
        <translation>Verifying the firmware package.</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Firmware update in progress...</translation>
    </message>
    <message>
        <source>Firmware update completed successfully.</source>
        <translation>Firmware update completed successfully.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>Firmware update failed.</translation>
    </message>
    <message>
        <source>The firmware package is incompatible with the device.</source>
        <translation>The firmware package is incompatible with the device.</translation>
    </message>
    <message>
        <source>Failed to connect to device.</source>
        <translation>Failed to connect to device.</translation>
    </message>
    <message>
        <source>The firmware package is corrupted or invalid.</source>
        <translation>The firmware package is corrupted or invalid.</translation>
    </message>
    <message>
        <source>Failed to start firmware update.</source>
        <translation>Failed to start firmware update.</translation>
    </message>
    <message>
        <source>Failed to cancel firmware update.</source>
        <translation>Failed to cancel firmware update.</translation>
    </message>
    <message>
        <source>Failed to complete firmware update.</source>
        <translation>Failed to complete firmware update.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Failed to write to your computer storage.</source>
        <translation>Failed to write to your computer storage.</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>Not enough disk space.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Does your device have Settings Lock Enabled?</source>
        <translation>Does your device have Settings Lock Enabled?</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Hub List</source>
        <translation>Hub List</translation>
    </message>
    <message>
        <source>ZP Live Session</source>
        <translation>ZP Live Session</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start Session</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Stop Session</translation>
    </message>
    <message>
        <source>Please select a source to start ZP Live Session</source>
        <translation>Please select a source to start ZP Live Session</translation>
    </message>
    <message>
        <source>Data on Fleet Console and the devices indicates conflicting Hub configuration.</source>
        <translation>Data on Fleet Console and the devices indicates conflicting Hub configuration.</translation>
    </message>
    <message>
        <source>Failed to start Session</source>
        <translation>Failed to start Session</translation>
    </message>
    <message>
        <source>Failed to stop Session</source>
        <translation>Failed to stop Session</translation>
    </message>
    <message>
        <source>Failed to update Hub</source>
        <translation>Failed to update Hub</translation>
    </message>
    <message>
        <source>Double click to set Moderator</source>
        <translation>Double click to set Moderator</translation>
    </message>
    <message>
        <source>Double click to set source of ZP Live Session</source>
        <translation>Double click to set source of ZP Live Session</translation>
    </message>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Merge Duplicated Records</translation>
    </message>
    <message>
        <source>%1 duplicated record(s) are found, Do you want to merge them?</source>
        <translation>%1 duplicated record(s) are found, Do you want to merge them?</translation>
    </message>
    <message>
        <source>No duplicated record(s) are found.</source>
        <translation>No duplicated record(s) are found.</translation>
    </message>
    <message>
        <source>Duplicated record(s) are merged successfully.</source>
        <translation>Duplicated record(s) are merged successfully.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Invalid Organization ID</source>
        <translation>Invalid Organization ID</translation>
    </message>
    <message>
        <source>Password must be between 4 to 12 characters, and contain letters, numbers or symbols.</source>
        <translation>Password must be between 4 to 12 characters, and contain letters, numbers or symbols.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Online Users</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Device is added successfully</source>
        <translation>Device is added successfully</translation>
    </message>
    <message>
        <source>Device is replaced successfully</source>
        <translation>Device is replaced successfully</translation>
    </message>
    <message>
        <source>Not enough space in device storage</source>
        <translation>Not enough space in device storage</translation>
    </message>
    <message>
        <source>Failed to add device</source>
        <translation>Failed to add device</translation>
    </message>
    <message>
        <source>Failed to replace device</source>
        <translation>Failed to replace device</translation>
    </message>
    <message>
        <source>In-use : %1 User(s)</source>
        <translation>In-use : %1 User(s)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Please use ZeloSign Cloud to manage signage features of this device.</source>
        <translation>Please use ZeloSign Cloud to manage signage features of this device.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Firmware update is in progress. Please wait for its completion.</source>
        <translation>Firmware update is in progress. Please wait for its completion.</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>Restart ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Reboot Now</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Daily Auto-Reboot</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Failed to load file</source>
        <translation>Failed to load file</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>File saved successfully.</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>Failed to save file.</translation>
    </message>
    <message>
        <source>Zelo Fleet Console Device List (*.xml)</source>
        <translation>Zelo Fleet Console Device List (*.xml)</translation>
    </message>
    <message>
        <source>Import Device List</source>
        <translation>Import Device List</translation>
    </message>
    <message>
        <source>Export Device List</source>
        <translation>Export Device List</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>%1 device(s) are imported successfully.</source>
        <translation>%1 device(s) are imported successfully.</translation>
    </message>
    <message>
        <source>%1 device(s) are skipped due to duplications.</source>
        <translation>%1 device(s) are skipped due to duplications.</translation>
    </message>
    <message>
        <source>Failed to import existing devices.</source>
        <translation>Failed to import existing devices.</translation>
    </message>
    <message>
        <source>Failed to import due to errors in the device file.</source>
        <translation>Failed to import due to errors in the device file.</translation>
    </message>
    <message>
        <source>%1 device(s) are exported successfully.</source>
        <translation>%1 device(s) are exported successfully.</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Blue Light Filter</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Configure Home Screen</translation>
    </message>
    <message>
        <source>Configure Background</source>
        <translation>Configure Background</translation>
    </message>
    <message>
        <source>Home Screen Configuration</source>
        <translation>Home Screen Configuration</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Background images: upload in progress</source>
        <translation>Background images: upload in progress</translation>
    </message>
    <message>
        <source>Wound you like to cancel the upload?</source>
        <translation>Wound you like to cancel the upload?</translation>
    </message>
    <message>
        <source>If you want to apply another settings, please wait util the current upload is done.</source>
        <translation>If you want to apply another settings, please wait util the current upload is done.</translation>
    </message>
    <message>
        <source>Wound you like to cancel current upload and make a new settings?</source>
        <translation>Wound you like to cancel current upload and make a new settings?</translation>
    </message>
    <message>
        <source>Please enter password to get more Signage information</source>
        <translation>Please enter password to get more Signage information</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>More...</translation>
    </message>
    <message>
        <source>Device is offline.</source>
        <translation>Device is offline.</translation>
    </message>
    <message>
        <source>The Device is locked</source>
        <translation>The Device is locked</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Recommanded dimensions: %1</source>
        <translation>Recommanded dimensions: %1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>Please make sure RS232 cable is installed properly between the OPS module and the LCD panel.</source>
        <translation>Please make sure RS232 cable is installed properly between the OPS module and the LCD panel.</translation>
    </message>
    <message>
        <source>RFID Login</source>
        <translation>RFID Login</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>Set RFID Login</translation>
    </message>
    <message>
        <source>Duplicate tag ID.</source>
        <translation>Duplicate tag ID.</translation>
    </message>
    <message>
        <source>Plug in your RFID reader. If you have installed before please replug in again.</source>
        <translation>Plug in your RFID reader. If you have installed before please replug in again.</translation>
    </message>
    <message>
        <source>Detecting the RFID reader ...</source>
        <translation>Detecting the RFID reader ...</translation>
    </message>
    <message>
        <source>Following device will be submitted</source>
        <translation>Following device will be submitted</translation>
    </message>
    <message>
        <source>The following device already existed</source>
        <translation>The following device already existed</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Download is completed.</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Load ...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Save ...</translation>
    </message>
    <message>
        <source>%1 record(s) are imported successfully.</source>
        <translation>%1 record(s) are imported successfully.</translation>
    </message>
    <message>
        <source>%1 record(s) are skipped due to duplications.</source>
        <translation>%1 record(s) are skipped due to duplications.</translation>
    </message>
    <message>
        <source>No available records found.</source>
        <translation>No available records found.</translation>
    </message>
    <message>
        <source>This would replace all current lists and be unable to recover. Are you sure to continue?</source>
        <translation>This would replace all current lists and be unable to recover. Are you sure to continue?</translation>
    </message>
    <message>
        <source>Are you sure to remove all current RFID login list?</source>
        <translation>Are you sure to remove all current RFID login list?</translation>
    </message>
    <message>
        <source>Are you sure to clear all RFID data and reader(s) from all devices?</source>
        <translation>Are you sure to clear all RFID data and reader(s) from all devices?</translation>
    </message>
    <message>
        <source>Please add the RFID reader.</source>
        <translation>Please add the RFID reader.</translation>
    </message>
    <message>
        <source>Update to device</source>
        <translation>Update to device</translation>
    </message>
    <message>
        <source>Failed to export the RFID login list.</source>
        <translation>Failed to export the RFID login list.</translation>
    </message>
    <message>
        <source>Failed to remove the RFID login list.</source>
        <translation>Failed to remove the RFID login list.</translation>
    </message>
    <message>
        <source>Failed to clear device(s).</source>
        <translation>Failed to clear device(s).</translation>
    </message>
    <message>
        <source>Failed to update device(s).</source>
        <translation>Failed to update device(s).</translation>
    </message>
    <message>
        <source>The RFID tag ID can not be empty.</source>
        <translation>The RFID tag ID can not be empty.</translation>
    </message>
    <message>
        <source>The above list is allowed to lock or unlock screen with the RFID Reader.</source>
        <translation>The above list is allowed to lock or unlock screen with the RFID Reader.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Please try again later.</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Announcement</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Name cannot be empty.</translation>
    </message>
    <message>
        <source>Message cannot be empty.</source>
        <translation>Message cannot be empty.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>Name already exists.</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Room Name</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>No password</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Screen Lock</translation>
    </message>
    <message>
        <source>Room name can not be empty.</source>
        <translation>Room name can not be empty.</translation>
    </message>
    <message>
        <source>Device Name field is empty.</source>
        <translation>Device Name field is empty.</translation>
    </message>
    <message>
        <source>IP Address already exists.</source>
        <translation>IP Address already exists.</translation>
    </message>
    <message>
        <source>Configure Screen Lock</source>
        <translation>Configure Screen Lock</translation>
    </message>
    <message>
        <source>Applying sleep timer settings may turn off autoplay, do you want to continue?</source>
        <translation>Applying sleep timer settings may turn off autoplay, do you want to continue?</translation>
    </message>
    <message>
        <source>Applying autoplay settings may turn off the sleep timer feature, do you want to continue?</source>
        <translation>Applying autoplay settings may turn off the sleep timer feature, do you want to continue?</translation>
    </message>
</context>
<context>
    <name>ModeratorCredentialsUI</name>
    <message>
        <source>Load ...</source>
        <translation>Load ...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Save ...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Load From Device</translation>
    </message>
    <message>
        <source>Remove (Device Side)</source>
        <translation>Remove (Device Side)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>RFID Login List</source>
        <translation>RFID Login List</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>This device does not support RFID login lists.</source>
        <translation>This device does not support RFID login lists.</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Vendor ID</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Product ID</translation>
    </message>
    <message>
        <source>Tag ID</source>
        <translation>Tag ID</translation>
    </message>
    <message>
        <source>Moderator Credentials</source>
        <translation>Moderator Credentials</translation>
    </message>
    <message>
        <source>%1 saved line(s) could not be read; the old lists are kept as .bak files.</source>
        <translation>%1 saved line(s) could not be read; the old lists are kept as .bak files.</translation>
    </message>
    <message>
        <source>Save Moderator Settings</source>
        <translation>Save Moderator Settings</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Write File</translation>
    </message>
    <message>
        <source>Moderator settings are saved successfully.</source>
        <translation>Moderator settings are saved successfully.</translation>
    </message>
    <message>
        <source>%1 line(s) could not be read.</source>
        <translation>%1 line(s) could not be read.</translation>
    </message>
    <message>
        <source>Moderator settings are opened successfully.</source>
        <translation>Moderator settings are opened successfully.</translation>
    </message>
    <message>
        <source>Commas and line breaks cannot be stored in the list.</source>
        <translation>Commas and line breaks cannot be stored in the list.</translation>
    </message>
    <message>
        <source>Password should have 4 ~ 24 characters or digits.</source>
        <translation>Password should have 4 ~ 24 characters or digits.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Not sent to: %1</source>
        <translation>Not sent to: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System Preferences</source>
        <translation>System Preferences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Port Number:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset to Default Value.</source>
        <translation>Reset to Default Value.</translation>
    </message>
    <message>
        <source>Auto IP Correction by Device Discovery</source>
        <translation>Auto IP Correction by Device Discovery</translation>
    </message>
    <message>
        <source>DB Server</source>
        <translation>DB Server</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>Enable DB Server</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>(Default port : 8080)</source>
        <translation>(Default port : 8080)</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Login as current user</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>RESTfulReq</name>
    <message>
        <source>The value of %1 cannot contain the character &quot;&amp;&quot;.</source>
        <translation>The value of %1 cannot contain the character &quot;&amp;&quot;.</translation>
    </message>
</context>
<context>
    <name>ReportingDevicesDialog</name>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Searching for Zelo devices that report to this computer...</source>
        <translation>Searching for Zelo devices that report to this computer...</translation>
    </message>
    <message>
        <source>Note:&quot;Reporting Service&quot; on Zelo devices should be enabled properly.</source>
        <translation>Note:&quot;Reporting Service&quot; on Zelo devices should be enabled properly.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Export ...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WIFI Mac Address</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN Mac Address</translation>
    </message>
    <message>
        <source>WIFI Mode</source>
        <translation>WIFI Mode</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI IP Address</source>
        <translation>WIFI IP Address</translation>
    </message>
    <message>
        <source>LAN IP Address</source>
        <translation>LAN IP Address</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>The file &quot;%1&quot; cannot be written.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>HTML (*.html)</source>
        <translation>HTML (*.html)</translation>
    </message>
</context>
<context>
    <name>ResetDeviceScheculeSetting</name>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Daily Auto-Reboot</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Reboot daily at</source>
        <translation>Reboot daily at</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RfidCredentialsActionsMenu</name>
    <message>
        <source>Import from ...</source>
        <translation>Import from ...</translation>
    </message>
    <message>
        <source>Load from device</source>
        <translation>Load from device</translation>
    </message>
    <message>
        <source>Export to ...</source>
        <translation>Export to ...</translation>
    </message>
    <message>
        <source>Remove login list</source>
        <translation>Remove login list</translation>
    </message>
    <message>
        <source>Clear device</source>
        <translation>Clear device</translation>
    </message>
</context>
<context>
    <name>RfidReaderActionsButton</name>
    <message>
        <source>RFID Readers </source>
        <translation>RFID Readers </translation>
    </message>
    <message>
        <source>New RFID Reader</source>
        <translation>New RFID Reader</translation>
    </message>
</context>
<context>
    <name>RoutingTableConfig</name>
    <message>
        <source>Network Routing</source>
        <translation>Network Routing</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Load ...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Save ...</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Load From Device</translation>
    </message>
    <message>
        <source>Restore Device Default</source>
        <translation>Restore Device Default</translation>
    </message>
    <message>
        <source>Remove Rules</source>
        <translation>Remove Rules</translation>
    </message>
    <message>
        <source>Add Rules</source>
        <translation>Add Rules</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Netmask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>System Console Output</source>
        <translation>System Console Output</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Write File</translation>
    </message>
    <message>
        <source>Routing Config File is saved successfully.</source>
        <translation>Routing Config File is saved successfully.</translation>
    </message>
</context>
<context>
    <name>SetPassword</name>
    <message>
        <source>Set Password</source>
        <translation>Set Password</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>Old password</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Comfirm Password</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SetSettingsProtection</name>
    <message>
        <source>Settings Protection</source>
        <translation>Settings Protection</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Disable Protection</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Enable Protection</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Comfirm Password</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>QFrame#frame_all {
	background-color: #e8e8e8;
	border-radius: 6px;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 6px 8px;
}
QPushButton:disabled {
	color: #8a8a8a;
}</source>
        <translation>QFrame#frame_all {
	background-color: #e8e8e8;
	border-radius: 6px;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 6px 8px;
}
QPushButton:disabled {
	color: #8a8a8a;
}</translation>
    </message>
    <message>
        <source>Home Screen Config</source>
        <translation>Home Screen Config</translation>
    </message>
    <message>
        <source>Show Global Status</source>
        <translation>Show Global Status</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>All Devices</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Unassigned Device</source>
        <translation>Unassigned Device</translation>
    </message>
    <message>
        <source>Group List</source>
        <translation>Group List</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message>
        <source>Shown in full screen</source>
        <translation>Shown in full screen</translation>
    </message>
    <message>
        <source>Preload</source>
        <translation>Preload</translation>
    </message>
    <message>
        <source>Video 1: Product Introduction</source>
        <translation>Video 1: Product Introduction</translation>
    </message>
    <message>
        <source>Video 2: Setup Guide</source>
        <translation>Video 2: Setup Guide</translation>
    </message>
    <message>
        <source>Picture 1: Overview</source>
        <translation>Picture 1: Overview</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Picture 2: First time using ZeloARC </source>
        <translation>Picture 2: First time using ZeloARC </translation>
    </message>
    <message>
        <source>Picture 3: Joining the meeting</source>
        <translation>Picture 3: Joining the meeting</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>User-defined</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Video Stream</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Name / URL</source>
        <translation>Name / URL</translation>
    </message>
    <message>
        <source> Duration </source>
        <translation> Duration </translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Open Files</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</source>
        <translation>Supported file formats (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Couldn&apos;t open index.xml</source>
        <translation>Couldn&apos;t open index.xml</translation>
    </message>
    <message>
        <source>Copying File</source>
        <translation>Copying File</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>File Transfer Progress</source>
        <translation>File Transfer Progress</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>Success:</translation>
    </message>
    <message>
        <source>Fail:</source>
        <translation>Fail:</translation>
    </message>
    <message>
        <source>Cancel:</source>
        <translation>Cancel:</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Device Discovery</source>
        <translation>Device Discovery</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Announcement</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>VerInfo</source>
        <translation>VerInfo</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>New version</translation>
    </message>
    <message>
        <source>There&apos;s a new version of this app available.</source>
        <translation>There&apos;s a new version of this app available.</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>A newer version of ZeloDesk is available:</source>
        <translation>A newer version of ZeloDesk is available:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>is downloaded.</source>
        <translation>is downloaded.</translation>
    </message>
    <message>
        <source>Click on Install to install this new software.</source>
        <translation>Click on Install to install this new software.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Installation will stop your current ZDK. Do you want to continue?</source>
        <translation>Installation will stop your current ZDK. Do you want to continue?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the software upgrade?</source>
        <translation>Are you sure you want to abort the software upgrade?</translation>
    </message>
</context>
<context>
    <name>UploadConfigConfirm</name>
    <message>
        <source>Forget Password?</source>
        <translation>Forget Password?</translation>
    </message>
    <message>
        <source>Please contact the manufacturer for a password reset file (ZeloPasswordReset.bin).</source>
        <translation>Please contact the manufacturer for a password reset file (ZeloPasswordReset.bin).</translation>
    </message>
    <message>
        <source>Click the Reset button below to upload the ZeloPasswordReset.bin file to reset the password.</source>
        <translation>Click the Reset button below to upload the ZeloPasswordReset.bin file to reset the password.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Authority</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Device manager</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>DB Server data access</source>
        <translation>DB Server data access</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Set Password</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Exclusive</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Public</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToIndependentUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Configure WiFi</translation>
    </message>
    <message>
        <source>QLineEdit {
	border: 1px solid #BBBBDF;
}
QLineEdit:focus {
	border: 1px solid gray;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 4px 12px;
}</source>
        <translation>QLineEdit {
	border: 1px solid #BBBBDF;
}
QLineEdit:focus {
	border: 1px solid gray;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 4px 12px;
}</translation>
    </message>
    <message>
        <source>Enable WiFi Hotspot</source>
        <translation>Enable WiFi Hotspot</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>Enable LAN-WiFi-Hotspot routing</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Connect to WiFi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Configure WiFi</translation>
    </message>
    <message>
        <source>QLineEdit {
	border: 1px solid #BBBBDF;
}
QLineEdit:focus {
	border: 1px solid gray;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 4px 12px;
}</source>
        <translation>QLineEdit {
	border: 1px solid #BBBBDF;
}
QLineEdit:focus {
	border: 1px solid gray;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 4px 12px;
}</translation>
    </message>
    <message>
        <source>Miracast Mode</source>
        <translation>Miracast Mode</translation>
    </message>
    <message>
        <source>Enable WiFi Hotspot</source>
        <translation>Enable WiFi Hotspot</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>Enable LAN-WiFi-Hotspot routing</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Connect to WiFi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Use Hotspot if connection fails</source>
        <translation>Use Hotspot if connection fails</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Turn off WiFi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Do you want to exit this program?
</source>
        <translation>Do you want to exit this program?
</translation>
    </message>
</context>
<context>
    <name>ZpAlertConfigDialog</name>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Background Color</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Text Color</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation>Right To Left</translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation>Left To Right</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>0/512</source>
        <translation>0/512</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ZpAlertUI</name>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Room Name</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Some saved announcements could not be read. Saving keeps a copy of the file.</source>
        <translation>Some saved announcements could not be read. Saving keeps a copy of the file.</translation>
    </message>
</context>
<context>
    <name>ZpLiveHubDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start Session</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Stop Session</translation>
    </message>
    <message>
        <source>Master Unit</source>
        <translation>Master Unit</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>Mirroring</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Room Name</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>ZpLiveStartSelection</name>
    <message>
        <source>ZP Live Mirroring</source>
        <translation>ZP Live Mirroring</translation>
    </message>
</context>
<context>
    <name>__ModeratorCredentialsUI::_RfidReaderActionsWidget</name>
    <message>
        <source>New RFID Reader</source>
        <translation>New RFID Reader</translation>
    </message>
</context>
<context>
    <name>__MyTableWidget::_ColumnViewHandler</name>
    <message>
        <source>List View</source>
        <translation>List View</translation>
    </message>
</context>
<context>
    <name>audioconfig</name>
    <message>
        <source>Audio Output</source>
        <translation>Audio Output</translation>
    </message>
    <message>
        <source>Auto Detection</source>
        <translation>Auto Detection</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>USB Speaker</source>
        <translation>USB Speaker</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Panel Speaker</source>
        <translation>Panel Speaker</translation>
    </message>
    <message>
        <source>Bluetooth Speaker</source>
        <translation>Bluetooth Speaker</translation>
    </message>
    <message>
        <source>Line out</source>
        <translation>Line out</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>Audio Sample Rate</translation>
    </message>
    <message>
        <source>44.1 kHz</source>
        <translation>44.1 kHz</translation>
    </message>
    <message>
        <source>48 kHz</source>
        <translation>48 kHz</translation>
    </message>
</context>
<context>
    <name>deviceidlemode</name>
    <message>
        <source>Sleep Timer</source>
        <translation>Sleep Timer</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Every</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>Turn On:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>Turn Off:</translation>
    </message>
</context>
<context>
    <name>homescreenconfig</name>
    <message>
        <source>QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding-top: 6px;
	padding-bottom: 6px;
	padding-left: 8px;
	padding-right: 8px;
}</source>
        <translation>QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding-top: 6px;
	padding-bottom: 6px;
	padding-left: 8px;
	padding-right: 8px;
}</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Room Name</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Meeting ID</translation>
    </message>
    <message>
        <source>OWNCONF</source>
        <translation>OWNCONF</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>Native Mirroring Info</source>
        <translation>Native Mirroring Info</translation>
    </message>
    <message>
        <source>Signage Info</source>
        <translation>Signage Info</translation>
    </message>
    <message>
        <source>How-to Present</source>
        <translation>How-to Present</translation>
    </message>
    <message>
        <source>Kickstick Dongle</source>
        <translation>Kickstick Dongle</translation>
    </message>
    <message>
        <source>ZeloBeam App</source>
        <translation>ZeloBeam App</translation>
    </message>
    <message>
        <source>Using web browser</source>
        <translation>Using web browser</translation>
    </message>
    <message>
        <source>Native mirroring</source>
        <translation>Native mirroring</translation>
    </message>
    <message>
        <source>OWNCONF Info</source>
        <translation>OWNCONF Info</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Background Images</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>User-defined</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>QFrame#frmCustomBG{
color: rgb(255, 255, 255);
}</source>
        <translation>QFrame#frmCustomBG{
color: rgb(255, 255, 255);
}</translation>
    </message>
    <message>
        <source>QTableWidget {
	selection-background-color: #CBE5FF;
	selection-color: black;
	alternate-background-color: #F1F1F1;
}

QTableWidget::item:focus { 
	border: 0px;
	background-color: #CBE5FF;
}</source>
        <translation>QTableWidget {
	selection-background-color: #CBE5FF;
	selection-color: black;
	alternate-background-color: #F1F1F1;
}

QTableWidget::item:focus { 
	border: 0px;
	background-color: #CBE5FF;
}</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Day(s)</translation>
    </message>
    <message>
        <source>(Recommanded Size: 3840x2160 pixels)</source>
        <translation>(Recommanded Size: 3840x2160 pixels)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>homescreenconfig::homescreenconfig</name>
    <message>
        <source>Open Files</source>
        <translation>Open Files</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Supported file formats (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
</context>
<context>
    <name>homescreenconfigui</name>
    <message>
        <source>QFrame#frame_all {
	border: 2px solid #4b4b4c;
	border-radius: 6px;
	background-color: rgb(224, 224, 224);
}</source>
        <translation>QFrame#frame_all {
	border: 2px solid #4b4b4c;
	border-radius: 6px;
	background-color: rgb(224, 224, 224);
}</translation>
    </message>
    <message>
        <source>background-color: #828487;
color: white;</source>
        <translation>background-color: #828487;
color: white;</translation>
    </message>
    <message>
        <source>QPushButton {
	padding: 6px 8px;
	border: 2px solid #4b4b4c;
	border-radius: 4px;
	color: #e6e7e8;
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
}
QPushButton:disabled {
	color: #8a8a8a;
}</source>
        <translation>QPushButton {
	padding: 6px 8px;
	border: 2px solid #4b4b4c;
	border-radius: 4px;
	color: #e6e7e8;
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
}
QPushButton:disabled {
	color: #8a8a8a;
}</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>login</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Login as current user</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>The user name or the password is wrong</source>
        <translation>The user name or the password is wrong</translation>
    </message>
    <message>
        <source>The account is locked</source>
        <translation>The account is locked</translation>
    </message>
</context>
</TS>
