<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>This software enables  you to manage ZeloBeam products over the network.</source>
        <translation>使用本軟體可以透過網路管理 ZeloBeam 產品。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>CUpgrade</name>
    <message>
        <source>The installer could not be saved.</source>
        <translation>無法儲存安裝程式。</translation>
    </message>
</context>
<context>
    <name>CUpgradeController</name>
    <message>
        <source>You need to be an administrator of this computer to upgrade ZeloDesk software.</source>
        <translation>您需要擁有此電腦的系統管理員權限才能更新 ZeloDesk 軟體。</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Firmware is up to date.</source>
        <translation>韌體已是最新版本。</translation>
    </message>
    <message>
        <source>Password should have 3~12 characters or digits.</source>
        <translation>密碼應為 3~12 個字元或數字。</translation>
    </message>
    <message>
        <source>Server Not Found.</source>
        <translation>未找到伺服器。</translation>
    </message>
    <message>
        <source>Unknown Reasons.</source>
        <translation>未知原因。</translation>
    </message>
    <message>
        <source>No Settings Password.</source>
        <translation>尚無設定密碼。</translation>
    </message>
    <message>
        <source>Reboot is needed.</source>
        <translation>需要重新啟動。</translation>
    </message>
    <message>
        <source>Hotspot mode is disabled when LAN is in use.</source>
        <translation>使用 LAN 時，熱點模式將被停用。</translation>
    </message>
    <message>
        <source>Start.</source>
        <translation>開始。</translation>
    </message>
    <message>
        <source>No Internet access.</source>
        <translation>無法存取 Internet。</translation>
    </message>
    <message>
        <source>Upgrade is available.</source>
        <translation>有可用的更新。</translation>
    </message>
    <message>
        <source>Upgrade is unavailable.</source>
        <translation>沒有可用的更新。</translation>
    </message>
    <message>
        <source>Download is in progress.</source>
        <translation>正在下載。</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>下載完成。</translation>
    </message>
    <message>
        <source>Software Update Failed.</source>
        <translation>軟體更新失敗。</translation>
    </message>
    <message>
        <source>Install.</source>
        <translation>安裝。</translation>
    </message>
    <message>
        <source>Reboot.</source>
        <translation>重新啟動。</translation>
    </message>
    <message>
        <source>Clear.</source>
        <translation>清除。</translation>
    </message>
    <message>
        <source>Your software is up-to-date.</source>
        <translation>您的軟體已是最新版本。</translation>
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
        <translation>所有裝置</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>未分配的裝置</translation>
    </message>
    <message>
        <source>Group List: </source>
        <translation>群組清單： </translation>
    </message>
    <message>
        <source>Multi Selection</source>
        <translation>多選</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>編輯檢視</translation>
    </message>
    <message>
        <source>Group List:</source>
        <translation>群組清單：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Hub List: </source>
        <translation>Hub 清單： </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>%1

The file is kept as it is. The next change saves a new device database and moves this file aside as:
%2</source>
        <translation>%1

該檔案保持原樣。下一次變更將儲存新的裝置資料庫，並將此檔案另存為：
%2</translation>
    </message>
</context>
<context>
    <name>DeviceDiscoveryMenuButton</name>
    <message>
        <source>Discover Devices</source>
        <translation>發現裝置</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>產生設定檔</translation>
    </message>
</context>
<context>
    <name>DeviceListActionsMenu</name>
    <message>
        <source>Hide/Show Columns</source>
        <translation>隱藏/顯示欄</translation>
    </message>
</context>
<context>
    <name>DeviceListUI</name>
    <message>
        <source>Device Manager</source>
        <translation>裝置管理員</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
</context>
<context>
    <name>DeviceMenuButton</name>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Auto Discover</source>
        <translation>自動發現</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>產生設定檔</translation>
    </message>
</context>
<context>
    <name>DeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>會議室名稱</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>版本類型</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>設定主持人</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>應用程式版本</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>線上更新</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>內部版本</translation>
    </message>
    <message>
        <source>Software Edition</source>
        <translation>軟體版本類型</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>線上使用者</translation>
    </message>
    <message>
        <source>Terminate Session</source>
        <translation>終止工作階段</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi and Bluetooth Features</source>
        <translation>啟用 Wi-Fi 和藍芽功能</translation>
    </message>
    <message>
        <source>WiFi Mode</source>
        <translation>WiFi 模式</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>設定 WiFi</translation>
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
        <translation>網路路由</translation>
    </message>
    <message>
        <source>Wi-Fi SSID</source>
        <translation>Wi-Fi SSID</translation>
    </message>
    <message>
        <source>Hotspot SSID</source>
        <translation>熱點 SSID</translation>
    </message>
    <message>
        <source>Hotspot IP</source>
        <translation>熱點 IP</translation>
    </message>
    <message>
        <source>LAN IP</source>
        <translation>LAN IP</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WiFi MAC 位址</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN MAC 位址</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>睡眠計時器</translation>
    </message>
    <message>
        <source>Do not enter sleep mode</source>
        <translation>不進入睡眠模式</translation>
    </message>
    <message>
        <source>Enter sleep mode after idle-timeout</source>
        <translation>閒置逾時後進入睡眠模式</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>永遠開啟</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>藍光過濾</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Home Screen</source>
        <translation>主畫面</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Settings Protection</source>
        <translation>設定保護</translation>
    </message>
    <message>
        <source>Set ...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Forget Password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>螢幕鎖定</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>設定密碼</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>投影設定</translation>
    </message>
    <message>
        <source>Enable Presentation</source>
        <translation>啟用簡報</translation>
    </message>
    <message>
        <source>Disable Presentation</source>
        <translation>停用簡報</translation>
    </message>
    <message>
        <source>Enable Google Cast</source>
        <translation>啟用 Google Cast</translation>
    </message>
    <message>
        <source>Enable AirPlay</source>
        <translation>啟用 AirPlay</translation>
    </message>
    <message>
        <source>Enable AirPlay Code</source>
        <translation>啟用 AirPlay 代碼</translation>
    </message>
    <message>
        <source>Enable Miracast</source>
        <translation>啟用 Miracast</translation>
    </message>
    <message>
        <source>Enable Miracast PIN</source>
        <translation>啟用 Miracast PIN</translation>
    </message>
    <message>
        <source>PIN Required</source>
        <translation>需要 PIN</translation>
    </message>
    <message>
        <source>Require Agreement to Present</source>
        <translation>簡報前需經同意</translation>
    </message>
    <message>
        <source>Enable Network Stablility Monitor</source>
        <translation>啟用網路穩定性監控</translation>
    </message>
    <message>
        <source>Cast Screen Method</source>
        <translation>投影方式</translation>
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
        <translation>自動播放</translation>
    </message>
    <message>
        <source>Signage Setup</source>
        <translation>數位看板設定</translation>
    </message>
    <message>
        <source>Enable Signage</source>
        <translation>啟用數位看板</translation>
    </message>
    <message>
        <source>Disable Signage</source>
        <translation>停用數位看板</translation>
    </message>
    <message>
        <source>Auto-Play Setup</source>
        <translation>自動播放設定</translation>
    </message>
    <message>
        <source>Audo-start signage after idle-timeout</source>
        <translation>閒置逾時後自動啟動數位看板</translation>
    </message>
    <message>
        <source>Audo-start playlist</source>
        <translation>自動啟動播放清單</translation>
    </message>
    <message>
        <source>Show connection info during signage playback</source>
        <translation>數位看板播放期間顯示連線資訊</translation>
    </message>
    <message>
        <source>Auto-play from external storage upon it&apos;s insertion</source>
        <translation>插入外部儲存裝置時自動播放其內容</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Initial user will be connected as</source>
        <translation>初始使用者的連線身份</translation>
    </message>
    <message>
        <source>The moderator</source>
        <translation>主持人</translation>
    </message>
    <message>
        <source>A normal user</source>
        <translation>一般使用者</translation>
    </message>
    <message>
        <source>Proper moderator credentials are needed to be connected as the moderator.</source>
        <translation>需要正確的主持人憑證才能以主持人身份連線。</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Auto Config</source>
        <translation>自動設定</translation>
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
        <translation>語言</translation>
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
        <translation>時區</translation>
    </message>
    <message>
        <source>Enable HDMI-CEC</source>
        <translation>啟用 HDMI-CEC</translation>
    </message>
    <message>
        <source>Enable Log Download</source>
        <translation>啟用記錄檔下載</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Enable App Store</source>
        <translation>啟用 App Store</translation>
    </message>
    <message>
        <source>Enable Home-Screen Settings</source>
        <translation>啟用主畫面設定</translation>
    </message>
    <message>
        <source>NTP Setting</source>
        <translation>NTP 設定</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>系統時間</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>NTP 伺服器</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Log Download</source>
        <translation>記錄檔下載</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>重新啟動裝置</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>重新啟動 ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>每日自動重新啟動</translation>
    </message>
    <message>
        <source>Configure Device</source>
        <translation>設定裝置</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>上傳設定檔</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>設定主畫面</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>設定 RFID 登入</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>Signage</source>
        <translation>數位看板</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除歷史記錄</translation>
    </message>
    <message>
        <source>PIN Code settings</source>
        <translation>PIN 碼設定</translation>
    </message>
    <message>
        <source>Secure Connection</source>
        <translation>安全連線</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully, </source>
        <translation>設定檔上傳成功， </translation>
    </message>
    <message>
        <source>please wait ...</source>
        <translation>請稍候...</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully, </source>
        <translation>密碼重設檔案上傳成功， </translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>檔案格式錯誤。</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>上次播放</translation>
    </message>
    <message>
        <source>Not Selected</source>
        <translation>未選擇</translation>
    </message>
</context>
<context>
    <name>DeviceTableBase</name>
    <message>
        <source>Double Click to Edit.</source>
        <translation>按兩下進行編輯。</translation>
    </message>
    <message>
        <source>Drag Item to left side to change Group.</source>
        <translation>將項目拖到左側以變更群組。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>DeviceTypeSelectDialog</name>
    <message>
        <source>Home Screen Config</source>
        <translation>主畫面設定</translation>
    </message>
    <message>
        <source>Multiple device types have been detected. Please specify one device type.</source>
        <translation>偵測到多種裝置類型。請指定一種裝置類型。</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>裝置類型</translation>
    </message>
</context>
<context>
    <name>DeviceUI</name>
    <message>
        <source>Add New Device</source>
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>會議室名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在檢查...</translation>
    </message>
    <message>
        <source>Duplicate Device</source>
        <translation>重複的裝置</translation>
    </message>
    <message>
        <source>The device has been added before as below:</source>
        <translation>此裝置之前已新增，資訊如下：</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Add another one&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+再新增一個&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Create New Device</source>
        <translation>建立新裝置</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>編輯裝置</translation>
    </message>
    <message>
        <source>Duplicate Device Found</source>
        <translation>發現重複的裝置</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>DuplicateListUI</name>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>合併重複記錄</translation>
    </message>
    <message>
        <source>The following records have conflicting Group info. Please select the one you desire.</source>
        <translation>以下記錄的群組資訊存在衝突。請選擇您需要的記錄。</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>會議室名稱</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>裝置類型</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ExportMenuButton</name>
    <message>
        <source>To HTML</source>
        <translation>匯出為 HTML</translation>
    </message>
    <message>
        <source>To CSV</source>
        <translation>匯出為 CSV</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateUI</name>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>裝置類型</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>會議室名稱</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>On-Premises Update</source>
        <translation>本機更新</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selected : &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;已選擇：&lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>線上更新</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>所有裝置</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>線上裝置</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Update the firmware of %1 device(s) now?
The devices restart when the update is installed.</source>
        <translation>現在更新 %1 台裝置的韌體嗎？
安裝更新後裝置將重新啟動。</translation>
    </message>
    <message>
        <source>No device is checked.</source>
        <translation>未勾選任何裝置。</translation>
    </message>
</context>
<context>
    <name>GenConfigFile</name>
    <message>
        <source>Generate Configuration File</source>
        <translation>產生設定檔</translation>
    </message>
    <message>
        <source>1. Which device type are you like to setup?</source>
        <translation>1. 您要設定哪種裝置類型？</translation>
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
        <translation>2. 您的裝置是否已啟用設定保護？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Current Settings Password:</source>
        <translation>目前設定密碼：</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>版本類型：</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>教育版</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>企業版</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>時區：</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言：</translation>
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
        <translation>清除設定密碼：</translation>
    </message>
    <message>
        <source>New Settings Password:</source>
        <translation>新設定密碼：</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>不變更</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi &amp; Bluetooth:</source>
        <translation>啟用 Wi-Fi &amp; 藍芽：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>安全：</translation>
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
        <translation>SSID：</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>身份：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>投影設定</translation>
    </message>
    <message>
        <source>Google Cast:</source>
        <translation>Google Cast：</translation>
    </message>
    <message>
        <source>AirPlay:</source>
        <translation>AirPlay：</translation>
    </message>
    <message>
        <source>AirPlay Code:</source>
        <translation>AirPlay 代碼：</translation>
    </message>
    <message>
        <source>Miracast:</source>
        <translation>Miracast：</translation>
    </message>
    <message>
        <source>Miracast PIN:</source>
        <translation>Miracast PIN：</translation>
    </message>
    <message>
        <source>PIN Required:</source>
        <translation>需要 PIN：</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Reporting Service:</source>
        <translation>報告服務：</translation>
    </message>
    <message>
        <source>Report Period:</source>
        <translation>報告週期：</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 位址：</translation>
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
        <translation>埠號：</translation>
    </message>
    <message>
        <source>ZeloSign Cloud</source>
        <translation>ZeloSign Cloud</translation>
    </message>
    <message>
        <source>Cloud Service:</source>
        <translation>雲端服務：</translation>
    </message>
    <message>
        <source>Default Web Address (URL)</source>
        <translation>預設網址 (URL)</translation>
    </message>
    <message>
        <source>Web Address (URL):</source>
        <translation>網址 (URL)：</translation>
    </message>
    <message>
        <source>https://signage-cloud.invalid/</source>
        <translation>https://signage-cloud.invalid/</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>組織 ID：</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>儲存...</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>File Saved successfully.</source>
        <translation>檔案儲存成功。</translation>
    </message>
</context>
<context>
    <name>GroupActionsMenu</name>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>多選</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>依名稱排序</translation>
    </message>
    <message>
        <source>Sort by Device Quantity</source>
        <translation>依裝置數量排序</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>清單檢視</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>編輯檢視</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>取消全部隱藏</translation>
    </message>
</context>
<context>
    <name>GroupItemUI</name>
    <message>
        <source>Delete Group.</source>
        <translation>刪除群組。</translation>
    </message>
    <message>
        <source>Edit Group.</source>
        <translation>編輯群組。</translation>
    </message>
</context>
<context>
    <name>GroupUI</name>
    <message>
        <source>Add New Group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Device Filter</source>
        <translation>裝置篩選</translation>
    </message>
    <message>
        <source>Devices:</source>
        <translation>裝置：</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>會議室名稱</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>所有裝置</translation>
    </message>
    <message>
        <source>Devices of this Hub</source>
        <translation>此 Hub 的裝置</translation>
    </message>
    <message>
        <source>Devices of other Hubs</source>
        <translation>其他 Hub 的裝置</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>未分配的裝置</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Devices of this Group</source>
        <translation>此群組的裝置</translation>
    </message>
    <message>
        <source>Devices of other Groups</source>
        <translation>其他群組的裝置</translation>
    </message>
    <message>
        <source>Create New Hub</source>
        <translation>建立新 Hub</translation>
    </message>
    <message>
        <source>Create New Group</source>
        <translation>建立新群組</translation>
    </message>
    <message>
        <source>Edit Hub</source>
        <translation>編輯 Hub</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>編輯群組</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Group Name field empty.</source>
        <translation>群組名稱為空。</translation>
    </message>
    <message>
        <source>Group already exists.</source>
        <translation>群組已存在。</translation>
    </message>
</context>
<context>
    <name>Group_ComboBoxItemDelegate</name>
    <message>
        <source>Unassigned Devices</source>
        <translation>未分配的裝置</translation>
    </message>
</context>
<context>
    <name>GroupedDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Group Operations</source>
        <translation>群組操作</translation>
    </message>
    <message>
        <source>Not sent: the settings password was refused.</source>
        <translation>未傳送：設定密碼被拒絕。</translation>
    </message>
    <message>
        <source>Not sent: the device cannot be reached.</source>
        <translation>未傳送：無法連線到裝置。</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>正在傳送...</translation>
    </message>
    <message>
        <source>No answer from the device.</source>
        <translation>裝置沒有回應。</translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>檔案格式錯誤。</translation>
    </message>
</context>
<context>
    <name>InputPassword</name>
    <message>
        <source>Enter Password to Continue</source>
        <translation>輸入密碼以繼續</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>記住</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>密碼不能為空。是否重試？</translation>
    </message>
</context>
<context>
    <name>LightBoxMessageUI</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LocalUpgradeSelectDialog</name>
    <message>
        <source>Select File</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Browse&lt;/span&gt;&amp;quot; to select or &lt;span style=&quot; font-weight:600;&quot;&gt;drop&lt;/span&gt; the firmware package here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;按一下&amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;瀏覽&lt;/span&gt;&amp;quot;選擇韌體包，或將韌體包&lt;span style=&quot; font-weight:600;&quot;&gt;拖放&lt;/span&gt;到此處。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>工作名稱</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package:</source>
        <translation>%1 台裝置將更新為以下韌體包：</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package.</source>
        <translation>%1 台裝置將更新為以下韌體包。</translation>
    </message>
    <message>
        <source>Applicable Model</source>
        <translation>適用型號</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>Extracting the firmware package...</source>
        <translation>正在解壓縮韌體包...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>韌體更新</translation>
    </message>
</context>
<context>
    <name>LogoUploader</name>
    <message>
        <source>Home Screen Config</source>
        <translation>主畫面設定</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>來源：</translation>
    </message>
    <message>
        <source>(256, 256)</source>
        <translation>(256, 256)</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>開啟...</translation>
    </message>
    <message>
        <source>Cropped</source>
        <translation>裁切</translation>
    </message>
    <message>
        <source>Full Sized</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>目標：</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>儲存...</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>鎖定縱橫比</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>開啟影像檔案</translation>
    </message>
    <message>
        <source>Image formats (*.png *.jpg *.jpeg)</source>
        <translation>影像格式 (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>儲存影像</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Image file is saved successfully.</source>
        <translation>影像檔案儲存成功。</translation>
    </message>
    <message>
        <source>Failed to save the image file.</source>
        <translation>儲存影像檔案失敗。</translation>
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
        <translation>結束</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>已斷開連線。</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>已連線。</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Logo is uploaded successfully.</source>
        <translation>Logo 上傳成功。</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>設定密碼</translation>
    </message>
    <message>
        <source>Upload Reset Password File</source>
        <translation>上傳密碼重設檔案</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully.</source>
        <translation>密碼重設檔案上傳成功。</translation>
    </message>
    <message>
        <source>Upload Reset Password File is not allowed with online users.</source>
        <translation>有使用者在線上時不允許上傳密碼重設檔案。</translation>
    </message>
    <message>
        <source>Failed to upload Password Reset File.</source>
        <translation>上傳密碼重設檔案失敗。</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>上傳設定檔</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully.</source>
        <translation>設定檔上傳成功。</translation>
    </message>
    <message>
        <source>Upload Configuration File is not allowed with online users.</source>
        <translation>有使用者在線上時不允許上傳設定檔。</translation>
    </message>
    <message>
        <source>Failed to upload Configuration File.</source>
        <translation>上傳設定檔失敗。</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>設定主持人</translation>
    </message>
    <message>
        <source>Moderators are set successfully.</source>
        <translation>主持人設定成功。</translation>
    </message>
    <message>
        <source>Failed to set moderators.</source>
        <translation>設定主持人失敗。</translation>
    </message>
    <message>
        <source>Moderator settings are uploaded successfully.</source>
        <translation>主持人設定上傳成功。</translation>
    </message>
    <message>
        <source>Failed to upload moderator settings.</source>
        <translation>上傳主持人設定失敗。</translation>
    </message>
    <message>
        <source>Moderator settings are downloaded from the device successfully.</source>
        <translation>已成功從裝置下載主持人設定。</translation>
    </message>
    <message>
        <source>Failed to download moderator settings.</source>
        <translation>下載主持人設定失敗。</translation>
    </message>
    <message>
        <source>Reset successfully.</source>
        <translation>重設成功。</translation>
    </message>
    <message>
        <source>Device Name is changed successfully.</source>
        <translation>裝置名稱變更成功。</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>完全重設</translation>
    </message>
    <message>
        <source>Failed to Full Restart.</source>
        <translation>完全重新啟動失敗。</translation>
    </message>
    <message>
        <source>Quick Reset</source>
        <translation>快速重設</translation>
    </message>
    <message>
        <source>Failed to Quick Restart.</source>
        <translation>快速重新啟動失敗。</translation>
    </message>
    <message>
        <source>Failed to set Device Name.</source>
        <translation>設定裝置名稱失敗。</translation>
    </message>
    <message>
        <source>Network is configured successfully.</source>
        <translation>網路設定成功。</translation>
    </message>
    <message>
        <source>Failed to configure WiFi.</source>
        <translation>設定 WiFi 失敗。</translation>
    </message>
    <message>
        <source>Configuring WiFi, please wait ...</source>
        <translation>正在設定 WiFi，請稍候...</translation>
    </message>
    <message>
        <source>Password is changed successfully.</source>
        <translation>密碼變更成功。</translation>
    </message>
    <message>
        <source>Failed to set Password.</source>
        <translation>設定密碼失敗。</translation>
    </message>
    <message>
        <source>Password is removed successfully.</source>
        <translation>密碼刪除成功。</translation>
    </message>
    <message>
        <source>Failed to remove Password.</source>
        <translation>刪除密碼失敗。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Password already exists.</source>
        <translation>密碼已存在。</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Display is configured successfully.</source>
        <translation>顯示設定成功。</translation>
    </message>
    <message>
        <source>Failed to configure Display.</source>
        <translation>設定顯示失敗。</translation>
    </message>
    <message>
        <source>Configuring Display, please wait ...</source>
        <translation>正在設定顯示，請稍候...</translation>
    </message>
    <message>
        <source>Failed to connect to Upgrade Service.</source>
        <translation>無法連線到更新服務。</translation>
    </message>
    <message>
        <source>No permission.</source>
        <translation>沒有權限。</translation>
    </message>
    <message>
        <source>Sorry, something went wrong.</source>
        <translation>抱歉，出現了錯誤。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Action canceled.</source>
        <translation>操作已取消。</translation>
    </message>
    <message>
        <source>Start synchronization.</source>
        <translation>開始同步。</translation>
    </message>
    <message>
        <source>Synchronization finished.</source>
        <translation>同步完成。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Waiting for network connection...</source>
        <translation>正在等待網路連線...</translation>
    </message>
    <message>
        <source>Moderator settings are removed successfully.</source>
        <translation>主持人設定刪除成功。</translation>
    </message>
    <message>
        <source>Password doesn&apos;t match.</source>
        <translation>密碼不匹配。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>System is busy.</source>
        <translation>系統忙碌中。</translation>
    </message>
    <message>
        <source>Open Moderator Settings File</source>
        <translation>開啟主持人設定檔案</translation>
    </message>
    <message>
        <source>ZeloBeam Moderator Credentials (*.zbmc)</source>
        <translation>ZeloBeam 主持人憑證 (*.zbmc)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>讀取檔案</translation>
    </message>
    <message>
        <source>Create File</source>
        <translation>建立檔案</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>無法開啟檔案：
%1</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>無法建立檔案</translation>
    </message>
    <message>
        <source>Save Log file</source>
        <translation>儲存記錄檔</translation>
    </message>
    <message>
        <source>*.log</source>
        <translation>*.log</translation>
    </message>
    <message>
        <source>Zelo Auto Configuration File (*.xml)</source>
        <translation>Zelo 自動設定檔 (*.xml)</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>二進位檔案 (*.bin)</translation>
    </message>
    <message>
        <source>Login successfully</source>
        <translation>登入成功</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>登入失敗</translation>
    </message>
    <message>
        <source>Login timeout, please check the network settings</source>
        <translation>登入逾時，請檢查網路設定</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在連線</translation>
    </message>
    <message>
        <source>Password must be between 8-12 characters, and must contain an uppercase letter (A-Z), a lowercase letter (a-z) and a number (0-9).</source>
        <translation>密碼長度必須為 8-12 個字元，並且必須包含一個大寫字母 (A-Z)、一個小寫字母 (a-z) 和一個數字 (0-9)。</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>密碼不能為空。是否重試？</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WiFi MAC 位址</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN MAC 位址</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Failed to sync data with the Backend Server</source>
        <translation>與後端伺服器同步資料失敗</translation>
    </message>
    <message>
        <source>Change pincode setting is not allowed for online users</source>
        <translation>有使用者在線上時不允許變更 PIN 碼設定</translation>
    </message>
    <message>
        <source>Failed to connect to the Backend Server</source>
        <translation>無法連線到後端伺服器</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>驗證錯誤</translation>
    </message>
    <message>
        <source>You must restart the program to apply these changes.</source>
        <translation>您必須重新啟動程式才能套用這些變更。</translation>
    </message>
    <message>
        <source>Group Name must NOT contains &quot;|&quot; character</source>
        <translation>群組名稱不得包含&quot;|&quot;字元</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>按一下進行編輯</translation>
    </message>
    <message>
        <source>User Name can&apos;t be empty</source>
        <translation>使用者名稱不能為空</translation>
    </message>
    <message>
        <source>IP address is incorrect. Please enter again.</source>
        <translation>IP 位址不正確。請重新輸入。</translation>
    </message>
    <message>
        <source>Invalid access</source>
        <translation>存取無效</translation>
    </message>
    <message>
        <source>You must restart the program and login again</source>
        <translation>您必須重新啟動程式並重新登入</translation>
    </message>
    <message>
        <source>Data Conflict</source>
        <translation>資料衝突</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>裝置類型</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>閒置</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>正在上傳</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>啟用 DB 伺服器</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>%1 Zelo. All rights reserved.</source>
        <translation>%1 Zelo。保留所有權利。</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>週日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>週一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>週二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>週三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>週四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>週五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>週六</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Please select at least one day.</source>
        <translation>請至少選擇一天。</translation>
    </message>
    <message>
        <source>Turn-on time should be ahead of turn-off time.</source>
        <translation>開啟時間應早於關閉時間。</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>睡眠計時器</translation>
    </message>
    <message>
        <source>DB Server Access Mode</source>
        <translation>DB 伺服器存取模式</translation>
    </message>
    <message>
        <source>Someone is connecting to the device. Please try again when nobody is online.</source>
        <translation>有人正在連線此裝置。請在沒有人在線上時重試。</translation>
    </message>
    <message>
        <source>Sleep Timer has been set up  successfully.</source>
        <translation>睡眠計時器設定成功。</translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation>正在進行。</translation>
    </message>
    <message>
        <source>Device is asleep. Please try again after device is awake.</source>
        <translation>裝置處於睡眠狀態。請在裝置喚醒後重試。</translation>
    </message>
    <message>
        <source>SSID can&apos;t be empty</source>
        <translation>SSID 不能為空</translation>
    </message>
    <message>
        <source>SSID is too long</source>
        <translation>SSID 過長</translation>
    </message>
    <message>
        <source>Password must have at least %1 characters</source>
        <translation>密碼至少需要 %1 個字元</translation>
    </message>
    <message>
        <source>Try again?</source>
        <translation>是否重試？</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>身份</translation>
    </message>
    <message>
        <source>Password is entered incorrectly three times.</source>
        <translation>密碼已連續三次輸入錯誤。</translation>
    </message>
    <message>
        <source>Configure Protection</source>
        <translation>設定保護功能</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>停用保護</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>啟用保護</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>保留本機</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Slideshow Configuration</source>
        <translation>投影片放映設定</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>%1 is sleeping</source>
        <translation>%1 正在睡眠</translation>
    </message>
    <message>
        <source>%1 is online</source>
        <translation>%1 線上</translation>
    </message>
    <message>
        <source>%1 is offline</source>
        <translation>%1 離線</translation>
    </message>
    <message>
        <source>Double click to turn on the display</source>
        <translation>按兩下以開啟顯示器</translation>
    </message>
    <message>
        <source>Double click to turn off the display</source>
        <translation>按兩下以關閉顯示器</translation>
    </message>
    <message>
        <source>Do you want to turn on the display for %1?</source>
        <translation>是否要開啟 %1 的顯示器？</translation>
    </message>
    <message>
        <source>Do you want to turn off the display for %1?</source>
        <translation>是否要關閉 %1 的顯示器？</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Settings Protection Enabled</source>
        <translation>設定保護已啟用</translation>
    </message>
    <message>
        <source>Settings Protection Disabled</source>
        <translation>設定保護已停用</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>教育版</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>企業版</translation>
    </message>
    <message>
        <source>Your software needs to be upgraded to work with this Zelo device.</source>
        <translation>您的軟體需要更新才能與此 Zelo 裝置配合使用。</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>設定 WiFi</translation>
    </message>
    <message>
        <source>Please turn on WiFi before configuring</source>
        <translation>設定前請先開啟 WiFi</translation>
    </message>
    <message>
        <source>Turn on WiFi</source>
        <translation>開啟 WiFi</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>關閉 WiFi</translation>
    </message>
    <message>
        <source>Open Routing Config File</source>
        <translation>開啟路由設定檔</translation>
    </message>
    <message>
        <source>Routing Config File is opened succesfully.</source>
        <translation>路由設定檔開啟成功。</translation>
    </message>
    <message>
        <source>ZeloBeam Routing Config (*.zbrc)</source>
        <translation>ZeloBeam 路由設定 (*.zbrc)</translation>
    </message>
    <message>
        <source>Save Routing Config File</source>
        <translation>儲存路由設定檔</translation>
    </message>
    <message>
        <source>Routing status retrieving...</source>
        <translation>正在取得路由狀態...</translation>
    </message>
    <message>
        <source>Routing status retrieve failed.</source>
        <translation>取得路由狀態失敗。</translation>
    </message>
    <message>
        <source>Failed to load from device.</source>
        <translation>從裝置載入失敗。</translation>
    </message>
    <message>
        <source>Failed to restore device default.</source>
        <translation>恢復裝置預設設定失敗。</translation>
    </message>
    <message>
        <source>Upload Failed.</source>
        <translation>上傳失敗。</translation>
    </message>
    <message>
        <source>Upload Routing Config File</source>
        <translation>上傳路由設定檔</translation>
    </message>
    <message>
        <source>Group Options Menu</source>
        <translation>群組選項選單</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>睡眠</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message>
        <source>%1 Groups Selected</source>
        <translation>已選擇 %1 個群組</translation>
    </message>
    <message>
        <source>Double Click to Edit.</source>
        <translation>按兩下進行編輯。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>取消全部隱藏</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>不支援</translation>
    </message>
    <message>
        <source>Discard Duplicate Devices</source>
        <translation>放棄重複的裝置</translation>
    </message>
    <message>
        <source>No duplicate device found</source>
        <translation>未發現重複的裝置</translation>
    </message>
    <message>
        <source>%1 duplicate device(s) found</source>
        <translation>發現 %1 台重複的裝置</translation>
    </message>
    <message>
        <source>Push Firmware</source>
        <translation>推送韌體</translation>
    </message>
    <message>
        <source>Keeping the temporary files will eliminate the need to extract this firmware package again. Do you want to keep them?</source>
        <translation>保留臨時檔案後，無需再次解壓縮此韌體包。是否保留這些檔案？</translation>
    </message>
    <message>
        <source>Are you sure to cancel the firmware update?
Cancellation will not affect any in-progress updates.</source>
        <translation>確定要取消韌體更新嗎？
取消不會影響正在進行的更新。</translation>
    </message>
    <message>
        <source>Zelo Upgrade Package (*.zpkg)</source>
        <translation>Zelo 更新包 (*.zpkg)</translation>
    </message>
    <message>
        <source>Exceeded maximum 1000 quantity of updating devices, please try again.</source>
        <translation>要更新的裝置數量超過上限 1000 台，請重試。</translation>
    </message>
    <message>
        <source>The selected file is an invalid firmware package. Please select again.</source>
        <translation>所選檔案不是有效的韌體包。請重新選擇。</translation>
    </message>
    <message>
        <source>Updating %1 device(s) to version %2</source>
        <translation>正在將 %1 台裝置更新到版本 %2</translation>
    </message>
    <message>
        <source>%1 device(s) are updated successfully.</source>
        <translation>%1 台裝置更新成功。</translation>
    </message>
    <message>
        <source>Verifying the firmware package.</source>
        <translation>正在驗證韌體包。</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>正在進行韌體更新...</translation>
    </message>
    <message>
        <source>Firmware update completed successfully.</source>
        <translation>韌體更新成功完成。</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>韌體更新失敗。</translation>
    </message>
    <message>
        <source>The firmware package is incompatible with the device.</source>
        <translation>韌體包與裝置不相容。</translation>
    </message>
    <message>
        <source>Failed to connect to device.</source>
        <translation>無法連線到裝置。</translation>
    </message>
    <message>
        <source>The firmware package is corrupted or invalid.</source>
        <translation>韌體包已損壞或無效。</translation>
    </message>
    <message>
        <source>Failed to start firmware update.</source>
        <translation>啟動韌體更新失敗。</translation>
    </message>
    <message>
        <source>Failed to cancel firmware update.</source>
        <translation>取消韌體更新失敗。</translation>
    </message>
    <message>
        <source>Failed to complete firmware update.</source>
        <translation>完成韌體更新失敗。</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>已更新</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>剩餘</translation>
    </message>
    <message>
        <source>Failed to write to your computer storage.</source>
        <translation>無法寫入您的電腦儲存。</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>磁碟空間不足。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>請稍候...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Does your device have Settings Lock Enabled?</source>
        <translation>您的裝置是否已啟用設定鎖定？</translation>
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
        <translation>Hub 清單</translation>
    </message>
    <message>
        <source>ZP Live Session</source>
        <translation>ZP Live 工作階段</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>開始工作階段</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>停止工作階段</translation>
    </message>
    <message>
        <source>Please select a source to start ZP Live Session</source>
        <translation>請選擇一個來源以開始 ZP Live 工作階段</translation>
    </message>
    <message>
        <source>Data on Fleet Console and the devices indicates conflicting Hub configuration.</source>
        <translation>Fleet Console 與裝置上的資料顯示 Hub 設定存在衝突。</translation>
    </message>
    <message>
        <source>Failed to start Session</source>
        <translation>啟動工作階段失敗</translation>
    </message>
    <message>
        <source>Failed to stop Session</source>
        <translation>停止工作階段失敗</translation>
    </message>
    <message>
        <source>Failed to update Hub</source>
        <translation>更新 Hub 失敗</translation>
    </message>
    <message>
        <source>Double click to set Moderator</source>
        <translation>按兩下以設定主持人</translation>
    </message>
    <message>
        <source>Double click to set source of ZP Live Session</source>
        <translation>按兩下以設定 ZP Live 工作階段的來源</translation>
    </message>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>合併重複記錄</translation>
    </message>
    <message>
        <source>%1 duplicated record(s) are found, Do you want to merge them?</source>
        <translation>發現 %1 條重複記錄，是否要合併？</translation>
    </message>
    <message>
        <source>No duplicated record(s) are found.</source>
        <translation>未發現重複記錄。</translation>
    </message>
    <message>
        <source>Duplicated record(s) are merged successfully.</source>
        <translation>重複記錄合併成功。</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>Invalid Organization ID</source>
        <translation>組織 ID 無效</translation>
    </message>
    <message>
        <source>Password must be between 4 to 12 characters, and contain letters, numbers or symbols.</source>
        <translation>密碼長度必須為 4 到 12 個字元，可包含字母、數字或符號。</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>線上使用者</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Device is added successfully</source>
        <translation>裝置新增成功</translation>
    </message>
    <message>
        <source>Device is replaced successfully</source>
        <translation>裝置取代成功</translation>
    </message>
    <message>
        <source>Not enough space in device storage</source>
        <translation>裝置儲存空間不足</translation>
    </message>
    <message>
        <source>Failed to add device</source>
        <translation>新增裝置失敗</translation>
    </message>
    <message>
        <source>Failed to replace device</source>
        <translation>取代裝置失敗</translation>
    </message>
    <message>
        <source>In-use : %1 User(s)</source>
        <translation>使用中：%1 個使用者</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選擇</translation>
    </message>
    <message>
        <source>Please use ZeloSign Cloud to manage signage features of this device.</source>
        <translation>請使用 ZeloSign Cloud 管理此裝置的數位看板功能。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>不變更</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Firmware update is in progress. Please wait for its completion.</source>
        <translation>正在進行韌體更新。請等待更新完成。</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>重新啟動 ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>每日自動重新啟動</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Failed to load file</source>
        <translation>載入檔案失敗</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>檔案儲存成功。</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>儲存檔案失敗。</translation>
    </message>
    <message>
        <source>Zelo Fleet Console Device List (*.xml)</source>
        <translation>Zelo Fleet Console 裝置清單 (*.xml)</translation>
    </message>
    <message>
        <source>Import Device List</source>
        <translation>匯入裝置清單</translation>
    </message>
    <message>
        <source>Export Device List</source>
        <translation>匯出裝置清單</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>%1 device(s) are imported successfully.</source>
        <translation>%1 台裝置匯入成功。</translation>
    </message>
    <message>
        <source>%1 device(s) are skipped due to duplications.</source>
        <translation>%1 台裝置因重複而被跳過。</translation>
    </message>
    <message>
        <source>Failed to import existing devices.</source>
        <translation>匯入現有裝置失敗。</translation>
    </message>
    <message>
        <source>Failed to import due to errors in the device file.</source>
        <translation>由於裝置檔案中存在錯誤，匯入失敗。</translation>
    </message>
    <message>
        <source>%1 device(s) are exported successfully.</source>
        <translation>%1 台裝置匯出成功。</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>藍光過濾</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>設定主畫面</translation>
    </message>
    <message>
        <source>Configure Background</source>
        <translation>設定背景</translation>
    </message>
    <message>
        <source>Home Screen Configuration</source>
        <translation>主畫面設定</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Background images: upload in progress</source>
        <translation>背景影像：正在上傳</translation>
    </message>
    <message>
        <source>Wound you like to cancel the upload?</source>
        <translation>是否要取消上傳？</translation>
    </message>
    <message>
        <source>If you want to apply another settings, please wait util the current upload is done.</source>
        <translation>如果要套用其他設定，請等待目前上傳完成。</translation>
    </message>
    <message>
        <source>Wound you like to cancel current upload and make a new settings?</source>
        <translation>是否要取消目前上傳並進行新的設定？</translation>
    </message>
    <message>
        <source>Please enter password to get more Signage information</source>
        <translation>請輸入密碼以取得更多數位看板資訊</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>更多...</translation>
    </message>
    <message>
        <source>Device is offline.</source>
        <translation>裝置已離線。</translation>
    </message>
    <message>
        <source>The Device is locked</source>
        <translation>裝置已鎖定</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解鎖</translation>
    </message>
    <message>
        <source>Recommanded dimensions: %1</source>
        <translation>建議尺寸：%1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Please make sure RS232 cable is installed properly between the OPS module and the LCD panel.</source>
        <translation>請確保 OPS 模組與 LCD 面板之間的 RS232 纜線已正確連線。</translation>
    </message>
    <message>
        <source>RFID Login</source>
        <translation>RFID 登入</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>設定 RFID 登入</translation>
    </message>
    <message>
        <source>Duplicate tag ID.</source>
        <translation>標籤 ID 重複。</translation>
    </message>
    <message>
        <source>Plug in your RFID reader. If you have installed before please replug in again.</source>
        <translation>請插入 RFID 讀卡機。如果之前已安裝，請重新插拔。</translation>
    </message>
    <message>
        <source>Detecting the RFID reader ...</source>
        <translation>正在偵測 RFID 讀卡機...</translation>
    </message>
    <message>
        <source>Following device will be submitted</source>
        <translation>將提交以下裝置</translation>
    </message>
    <message>
        <source>The following device already existed</source>
        <translation>以下裝置已存在</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>下載完成。</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>載入...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>儲存...</translation>
    </message>
    <message>
        <source>%1 record(s) are imported successfully.</source>
        <translation>%1 筆記錄匯入成功。</translation>
    </message>
    <message>
        <source>%1 record(s) are skipped due to duplications.</source>
        <translation>%1 筆記錄因重複而被跳過。</translation>
    </message>
    <message>
        <source>No available records found.</source>
        <translation>未找到可用記錄。</translation>
    </message>
    <message>
        <source>This would replace all current lists and be unable to recover. Are you sure to continue?</source>
        <translation>此操作將取代目前所有清單，且無法恢復。確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Are you sure to remove all current RFID login list?</source>
        <translation>確定要刪除目前所有 RFID 登入清單嗎？</translation>
    </message>
    <message>
        <source>Are you sure to clear all RFID data and reader(s) from all devices?</source>
        <translation>確定要從所有裝置中清除所有 RFID 資料和讀卡機嗎？</translation>
    </message>
    <message>
        <source>Please add the RFID reader.</source>
        <translation>請新增 RFID 讀卡機。</translation>
    </message>
    <message>
        <source>Update to device</source>
        <translation>更新到裝置</translation>
    </message>
    <message>
        <source>Failed to export the RFID login list.</source>
        <translation>匯出 RFID 登入清單失敗。</translation>
    </message>
    <message>
        <source>Failed to remove the RFID login list.</source>
        <translation>刪除 RFID 登入清單失敗。</translation>
    </message>
    <message>
        <source>Failed to clear device(s).</source>
        <translation>清除裝置失敗。</translation>
    </message>
    <message>
        <source>Failed to update device(s).</source>
        <translation>更新裝置失敗。</translation>
    </message>
    <message>
        <source>The RFID tag ID can not be empty.</source>
        <translation>RFID 標籤 ID 不能為空。</translation>
    </message>
    <message>
        <source>The above list is allowed to lock or unlock screen with the RFID Reader.</source>
        <translation>以上清單中的標籤可透過 RFID 讀卡機鎖定或解鎖螢幕。</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>請稍後重試。</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
    <message>
        <source>Message cannot be empty.</source>
        <translation>訊息不能為空。</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>名稱已存在。</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>會議室名稱</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>無密碼</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>螢幕鎖定</translation>
    </message>
    <message>
        <source>Room name can not be empty.</source>
        <translation>會議室名稱不能為空。</translation>
    </message>
    <message>
        <source>Device Name field is empty.</source>
        <translation>裝置名稱為空。</translation>
    </message>
    <message>
        <source>IP Address already exists.</source>
        <translation>IP 位址已存在。</translation>
    </message>
    <message>
        <source>Configure Screen Lock</source>
        <translation>設定螢幕鎖定</translation>
    </message>
    <message>
        <source>Applying sleep timer settings may turn off autoplay, do you want to continue?</source>
        <translation>套用睡眠計時器設定可能會關閉自動播放，是否繼續？</translation>
    </message>
    <message>
        <source>Applying autoplay settings may turn off the sleep timer feature, do you want to continue?</source>
        <translation>套用自動播放設定可能會關閉睡眠計時器功能，是否繼續？</translation>
    </message>
</context>
<context>
    <name>ModeratorCredentialsUI</name>
    <message>
        <source>Load ...</source>
        <translation>載入...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>儲存...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>從裝置載入</translation>
    </message>
    <message>
        <source>Remove (Device Side)</source>
        <translation>刪除（裝置端）</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>RFID Login List</source>
        <translation>RFID 登入清單</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>內容：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>This device does not support RFID login lists.</source>
        <translation>此裝置不支援 RFID 登入清單。</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>廠商 ID</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>產品 ID</translation>
    </message>
    <message>
        <source>Tag ID</source>
        <translation>標籤 ID</translation>
    </message>
    <message>
        <source>Moderator Credentials</source>
        <translation>主持人憑證</translation>
    </message>
    <message>
        <source>%1 saved line(s) could not be read; the old lists are kept as .bak files.</source>
        <translation>%1 行已儲存的內容無法讀取；舊清單已保留為 .bak 檔案。</translation>
    </message>
    <message>
        <source>Save Moderator Settings</source>
        <translation>儲存主持人設定</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>寫入檔案</translation>
    </message>
    <message>
        <source>Moderator settings are saved successfully.</source>
        <translation>主持人設定儲存成功。</translation>
    </message>
    <message>
        <source>%1 line(s) could not be read.</source>
        <translation>%1 行無法讀取。</translation>
    </message>
    <message>
        <source>Moderator settings are opened successfully.</source>
        <translation>主持人設定開啟成功。</translation>
    </message>
    <message>
        <source>Commas and line breaks cannot be stored in the list.</source>
        <translation>清單中不能儲存逗號和換行符。</translation>
    </message>
    <message>
        <source>Password should have 4 ~ 24 characters or digits.</source>
        <translation>密碼應為 4 ~ 24 個字元或數字。</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>是否要儲存變更？</translation>
    </message>
    <message>
        <source>Not sent to: %1</source>
        <translation>未傳送到：%1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System Preferences</source>
        <translation>系統偏好設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>埠號：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Reset to Default Value.</source>
        <translation>重設為預設值。</translation>
    </message>
    <message>
        <source>Auto IP Correction by Device Discovery</source>
        <translation>透過裝置發現自動更正 IP</translation>
    </message>
    <message>
        <source>DB Server</source>
        <translation>DB 伺服器</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>啟用 DB 伺服器</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>(Default port : 8080)</source>
        <translation>（預設埠：8080）</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>以目前使用者身份登入</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
</context>
<context>
    <name>RESTfulReq</name>
    <message>
        <source>The value of %1 cannot contain the character &quot;&amp;&quot;.</source>
        <translation>%1 的值不能包含字元&quot;&amp;&quot;。</translation>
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
        <translation>正在搜尋向此電腦報告的 Zelo 裝置...</translation>
    </message>
    <message>
        <source>Note:&quot;Reporting Service&quot; on Zelo devices should be enabled properly.</source>
        <translation>注意：Zelo 裝置上的&quot;報告服務&quot;應正確啟用。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>匯出...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WiFi MAC 位址</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN MAC 位址</translation>
    </message>
    <message>
        <source>WIFI Mode</source>
        <translation>WiFi 模式</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI IP Address</source>
        <translation>WiFi IP 位址</translation>
    </message>
    <message>
        <source>LAN IP Address</source>
        <translation>LAN IP 位址</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已新增</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>無法寫入檔案&quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存新檔...</translation>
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
        <translation>每日自動重新啟動</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Reboot daily at</source>
        <translation>每日重新啟動時間</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RfidCredentialsActionsMenu</name>
    <message>
        <source>Import from ...</source>
        <translation>匯入自...</translation>
    </message>
    <message>
        <source>Load from device</source>
        <translation>從裝置載入</translation>
    </message>
    <message>
        <source>Export to ...</source>
        <translation>匯出到...</translation>
    </message>
    <message>
        <source>Remove login list</source>
        <translation>刪除登入清單</translation>
    </message>
    <message>
        <source>Clear device</source>
        <translation>清除裝置</translation>
    </message>
</context>
<context>
    <name>RfidReaderActionsButton</name>
    <message>
        <source>RFID Readers </source>
        <translation>RFID 讀卡機 </translation>
    </message>
    <message>
        <source>New RFID Reader</source>
        <translation>新增 RFID 讀卡機</translation>
    </message>
</context>
<context>
    <name>RoutingTableConfig</name>
    <message>
        <source>Network Routing</source>
        <translation>網路路由</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>載入...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>儲存...</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>從裝置載入</translation>
    </message>
    <message>
        <source>Restore Device Default</source>
        <translation>恢復裝置預設設定</translation>
    </message>
    <message>
        <source>Remove Rules</source>
        <translation>刪除規則</translation>
    </message>
    <message>
        <source>Add Rules</source>
        <translation>新增規則</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>內容：</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>System Console Output</source>
        <translation>系統主控台輸出</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>是否要儲存變更？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>寫入檔案</translation>
    </message>
    <message>
        <source>Routing Config File is saved successfully.</source>
        <translation>路由設定檔儲存成功。</translation>
    </message>
</context>
<context>
    <name>SetPassword</name>
    <message>
        <source>Set Password</source>
        <translation>設定密碼</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>舊密碼</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SetSettingsProtection</name>
    <message>
        <source>Settings Protection</source>
        <translation>設定保護</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>停用保護</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>啟用保護</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>主畫面設定</translation>
    </message>
    <message>
        <source>Show Global Status</source>
        <translation>顯示全域狀態</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>所有裝置</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Unassigned Device</source>
        <translation>未分配的裝置</translation>
    </message>
    <message>
        <source>Group List</source>
        <translation>群組清單</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除歷史記錄</translation>
    </message>
    <message>
        <source>Shown in full screen</source>
        <translation>全螢幕顯示</translation>
    </message>
    <message>
        <source>Preload</source>
        <translation>預先載入</translation>
    </message>
    <message>
        <source>Video 1: Product Introduction</source>
        <translation>影片 1：產品介紹</translation>
    </message>
    <message>
        <source>Video 2: Setup Guide</source>
        <translation>影片 2：設定指南</translation>
    </message>
    <message>
        <source>Picture 1: Overview</source>
        <translation>圖片 1：概述</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>持續時間：</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Picture 2: First time using ZeloARC </source>
        <translation>圖片 2：首次使用 ZeloARC </translation>
    </message>
    <message>
        <source>Picture 3: Joining the meeting</source>
        <translation>圖片 3：加入會議</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>影片串流</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Name / URL</source>
        <translation>名稱 / URL</translation>
    </message>
    <message>
        <source> Duration </source>
        <translation> 持續時間 </translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</source>
        <translation>支援的檔案格式 (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Couldn&apos;t open index.xml</source>
        <translation>無法開啟 index.xml</translation>
    </message>
    <message>
        <source>Copying File</source>
        <translation>正在複製檔案</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>裝置類型</translation>
    </message>
    <message>
        <source>File Transfer Progress</source>
        <translation>檔案傳輸進度</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>總計：</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>成功：</translation>
    </message>
    <message>
        <source>Fail:</source>
        <translation>失敗：</translation>
    </message>
    <message>
        <source>Cancel:</source>
        <translation>已取消：</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Device Discovery</source>
        <translation>裝置發現</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>VerInfo</source>
        <translation>VerInfo</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>There&apos;s a new version of this app available.</source>
        <translation>此應用程式有新版本可用。</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>A newer version of ZeloDesk is available:</source>
        <translation>有新版本的 ZeloDesk 可用：</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>is downloaded.</source>
        <translation>已下載。</translation>
    </message>
    <message>
        <source>Click on Install to install this new software.</source>
        <translation>按一下&quot;安裝&quot;以安裝此新軟體。</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安裝</translation>
    </message>
    <message>
        <source>Installation will stop your current ZDK. Do you want to continue?</source>
        <translation>安裝將停止目前執行的 ZDK。是否繼續？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the software upgrade?</source>
        <translation>確定要中止軟體更新嗎？</translation>
    </message>
</context>
<context>
    <name>UploadConfigConfirm</name>
    <message>
        <source>Forget Password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>Please contact the manufacturer for a password reset file (ZeloPasswordReset.bin).</source>
        <translation>請聯絡製造商取得密碼重設檔案 (ZeloPasswordReset.bin)。</translation>
    </message>
    <message>
        <source>Click the Reset button below to upload the ZeloPasswordReset.bin file to reset the password.</source>
        <translation>按一下下方的&quot;重設&quot;按鈕上傳 ZeloPasswordReset.bin 檔案以重設密碼。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>網域</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>裝置管理員</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>DB Server data access</source>
        <translation>DB 伺服器資料存取</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>設定密碼</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>獨佔</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公用</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToIndependentUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>設定 WiFi</translation>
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
        <translation>啟用 WiFi 熱點</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>啟用 LAN-WiFi 熱點路由</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>連線到 WiFi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>身份</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>設定 WiFi</translation>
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
        <translation>Miracast 模式</translation>
    </message>
    <message>
        <source>Enable WiFi Hotspot</source>
        <translation>啟用 WiFi 熱點</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>啟用 LAN-WiFi 熱點路由</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>連線到 WiFi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>身份</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Use Hotspot if connection fails</source>
        <translation>連線失敗時使用熱點</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>關閉 WiFi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Do you want to exit this program?
</source>
        <translation>是否要結束此程式？
</translation>
    </message>
</context>
<context>
    <name>ZpAlertConfigDialog</name>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字顏色</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation>從右到左</translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation>從左到右</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>0/512</source>
        <translation>0/512</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ZpAlertUI</name>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>會議室名稱</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Some saved announcements could not be read. Saving keeps a copy of the file.</source>
        <translation>部分已儲存的公告無法讀取。儲存時將保留該檔案的副本。</translation>
    </message>
</context>
<context>
    <name>ZpLiveHubDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>開始工作階段</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>停止工作階段</translation>
    </message>
    <message>
        <source>Master Unit</source>
        <translation>主裝置</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>會議室名稱</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
</context>
<context>
    <name>ZpLiveStartSelection</name>
    <message>
        <source>ZP Live Mirroring</source>
        <translation>ZP Live 鏡像</translation>
    </message>
</context>
<context>
    <name>__ModeratorCredentialsUI::_RfidReaderActionsWidget</name>
    <message>
        <source>New RFID Reader</source>
        <translation>新增 RFID 讀卡機</translation>
    </message>
</context>
<context>
    <name>__MyTableWidget::_ColumnViewHandler</name>
    <message>
        <source>List View</source>
        <translation>清單檢視</translation>
    </message>
</context>
<context>
    <name>audioconfig</name>
    <message>
        <source>Audio Output</source>
        <translation>音訊輸出</translation>
    </message>
    <message>
        <source>Auto Detection</source>
        <translation>自動偵測</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>USB Speaker</source>
        <translation>USB 喇叭</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Panel Speaker</source>
        <translation>面板喇叭</translation>
    </message>
    <message>
        <source>Bluetooth Speaker</source>
        <translation>藍芽喇叭</translation>
    </message>
    <message>
        <source>Line out</source>
        <translation>線路輸出</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>音訊取樣率</translation>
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
        <translation>睡眠計時器</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>每</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>週日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>週一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>週二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>週三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>週四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>週五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>週六</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>開啟：</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>關閉：</translation>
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
        <translation>組態</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>會議室名稱</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>乙太網路</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>會議 ID</translation>
    </message>
    <message>
        <source>OWNCONF</source>
        <translation>OWNCONF</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR 碼</translation>
    </message>
    <message>
        <source>Native Mirroring Info</source>
        <translation>原生鏡像資訊</translation>
    </message>
    <message>
        <source>Signage Info</source>
        <translation>數位看板資訊</translation>
    </message>
    <message>
        <source>How-to Present</source>
        <translation>簡報方式</translation>
    </message>
    <message>
        <source>Kickstick Dongle</source>
        <translation>Kickstick 傳輸器</translation>
    </message>
    <message>
        <source>ZeloBeam App</source>
        <translation>ZeloBeam App</translation>
    </message>
    <message>
        <source>Using web browser</source>
        <translation>使用網頁瀏覽器</translation>
    </message>
    <message>
        <source>Native mirroring</source>
        <translation>原生鏡像</translation>
    </message>
    <message>
        <source>OWNCONF Info</source>
        <translation>OWNCONF 資訊</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>背景影像</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新載入</translation>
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
        <translation>名稱</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>持續時間：</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>天</translation>
    </message>
    <message>
        <source>(Recommanded Size: 3840x2160 pixels)</source>
        <translation>（建議尺寸：3840x2160 像素）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>homescreenconfig::homescreenconfig</name>
    <message>
        <source>Open Files</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>支援的檔案格式 (*.png *.jpg *.jpeg *.bmp)</translation>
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
        <translation>重新載入</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>login</name>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>以目前使用者身份登入</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The user name or the password is wrong</source>
        <translation>使用者名稱或密碼錯誤</translation>
    </message>
    <message>
        <source>The account is locked</source>
        <translation>帳號已鎖定</translation>
    </message>
</context>
</TS>
