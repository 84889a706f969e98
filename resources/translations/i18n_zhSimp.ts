<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>This software enables  you to manage ZeloBeam products over the network.</source>
        <translation>使用本软件可以通过网络管理 ZeloBeam 产品。</translation>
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
        <translation>无法保存安装程序。</translation>
    </message>
</context>
<context>
    <name>CUpgradeController</name>
    <message>
        <source>You need to be an administrator of this computer to upgrade ZeloDesk software.</source>
        <translation>您需要拥有此计算机的管理员权限才能更新 ZeloDesk 软件。</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Firmware is up to date.</source>
        <translation>固件已是最新版本。</translation>
    </message>
    <message>
        <source>Password should have 3~12 characters or digits.</source>
        <translation>密码应为 3~12 个字符或数字。</translation>
    </message>
    <message>
        <source>Server Not Found.</source>
        <translation>未找到服务器。</translation>
    </message>
    <message>
        <source>Unknown Reasons.</source>
        <translation>未知原因。</translation>
    </message>
    <message>
        <source>No Settings Password.</source>
        <translation>尚无设置密码。</translation>
    </message>
    <message>
        <source>Reboot is needed.</source>
        <translation>需要重启。</translation>
    </message>
    <message>
        <source>Hotspot mode is disabled when LAN is in use.</source>
        <translation>使用 LAN 时，热点模式将被禁用。</translation>
    </message>
    <message>
        <source>Start.</source>
        <translation>开始。</translation>
    </message>
    <message>
        <source>No Internet access.</source>
        <translation>无法访问 Internet。</translation>
    </message>
    <message>
        <source>Upgrade is available.</source>
        <translation>有可用的更新。</translation>
    </message>
    <message>
        <source>Upgrade is unavailable.</source>
        <translation>没有可用的更新。</translation>
    </message>
    <message>
        <source>Download is in progress.</source>
        <translation>正在下载。</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>下载完成。</translation>
    </message>
    <message>
        <source>Software Update Failed.</source>
        <translation>软件更新失败。</translation>
    </message>
    <message>
        <source>Install.</source>
        <translation>安装。</translation>
    </message>
    <message>
        <source>Reboot.</source>
        <translation>重启。</translation>
    </message>
    <message>
        <source>Clear.</source>
        <translation>清除。</translation>
    </message>
    <message>
        <source>Your software is up-to-date.</source>
        <translation>您的软件已是最新版本。</translation>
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
        <translation>所有设备</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>未分配的设备</translation>
    </message>
    <message>
        <source>Group List: </source>
        <translation>分组列表： </translation>
    </message>
    <message>
        <source>Multi Selection</source>
        <translation>多选</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>编辑视图</translation>
    </message>
    <message>
        <source>Group List:</source>
        <translation>分组列表：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Hub List: </source>
        <translation>Hub 列表： </translation>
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

该文件保持原样。下一次更改将保存新的设备数据库，并将此文件另存为：
%2</translation>
    </message>
</context>
<context>
    <name>DeviceDiscoveryMenuButton</name>
    <message>
        <source>Discover Devices</source>
        <translation>发现设备</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>生成配置文件</translation>
    </message>
</context>
<context>
    <name>DeviceListActionsMenu</name>
    <message>
        <source>Hide/Show Columns</source>
        <translation>隐藏/显示列</translation>
    </message>
</context>
<context>
    <name>DeviceListUI</name>
    <message>
        <source>Device Manager</source>
        <translation>设备管理器</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>DeviceMenuButton</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Auto Discover</source>
        <translation>自动发现</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>生成配置文件</translation>
    </message>
</context>
<context>
    <name>DeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>会议室名称</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>版本类型</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>设置主持人</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>应用程序版本</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>在线更新</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>内部版本</translation>
    </message>
    <message>
        <source>Software Edition</source>
        <translation>软件版本类型</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>在线用户</translation>
    </message>
    <message>
        <source>Terminate Session</source>
        <translation>终止会话</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi and Bluetooth Features</source>
        <translation>启用 Wi-Fi 和蓝牙功能</translation>
    </message>
    <message>
        <source>WiFi Mode</source>
        <translation>WiFi 模式</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>配置 WiFi</translation>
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
        <translation>网络路由</translation>
    </message>
    <message>
        <source>Wi-Fi SSID</source>
        <translation>Wi-Fi SSID</translation>
    </message>
    <message>
        <source>Hotspot SSID</source>
        <translation>热点 SSID</translation>
    </message>
    <message>
        <source>Hotspot IP</source>
        <translation>热点 IP</translation>
    </message>
    <message>
        <source>LAN IP</source>
        <translation>LAN IP</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WiFi MAC 地址</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN MAC 地址</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>休眠定时器</translation>
    </message>
    <message>
        <source>Do not enter sleep mode</source>
        <translation>不进入休眠模式</translation>
    </message>
    <message>
        <source>Enter sleep mode after idle-timeout</source>
        <translation>空闲超时后进入休眠模式</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>始终开启</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>蓝光过滤</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Home Screen</source>
        <translation>主屏幕</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Settings Protection</source>
        <translation>设置保护</translation>
    </message>
    <message>
        <source>Set ...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Forget Password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>屏幕锁定</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>设置密码</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>投屏配置</translation>
    </message>
    <message>
        <source>Enable Presentation</source>
        <translation>启用演示</translation>
    </message>
    <message>
        <source>Disable Presentation</source>
        <translation>禁用演示</translation>
    </message>
    <message>
        <source>Enable Google Cast</source>
        <translation>启用 Google Cast</translation>
    </message>
    <message>
        <source>Enable AirPlay</source>
        <translation>启用 AirPlay</translation>
    </message>
    <message>
        <source>Enable AirPlay Code</source>
        <translation>启用 AirPlay 代码</translation>
    </message>
    <message>
        <source>Enable Miracast</source>
        <translation>启用 Miracast</translation>
    </message>
    <message>
        <source>Enable Miracast PIN</source>
        <translation>启用 Miracast PIN</translation>
    </message>
    <message>
        <source>PIN Required</source>
        <translation>需要 PIN</translation>
    </message>
    <message>
        <source>Require Agreement to Present</source>
        <translation>演示前需经同意</translation>
    </message>
    <message>
        <source>Enable Network Stablility Monitor</source>
        <translation>启用网络稳定性监控</translation>
    </message>
    <message>
        <source>Cast Screen Method</source>
        <translation>投屏方式</translation>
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
        <translation>自动播放</translation>
    </message>
    <message>
        <source>Signage Setup</source>
        <translation>数字标牌设置</translation>
    </message>
    <message>
        <source>Enable Signage</source>
        <translation>启用数字标牌</translation>
    </message>
    <message>
        <source>Disable Signage</source>
        <translation>禁用数字标牌</translation>
    </message>
    <message>
        <source>Auto-Play Setup</source>
        <translation>自动播放设置</translation>
    </message>
    <message>
        <source>Audo-start signage after idle-timeout</source>
        <translation>空闲超时后自动启动数字标牌</translation>
    </message>
    <message>
        <source>Audo-start playlist</source>
        <translation>自动启动播放列表</translation>
    </message>
    <message>
        <source>Show connection info during signage playback</source>
        <translation>数字标牌播放期间显示连接信息</translation>
    </message>
    <message>
        <source>Auto-play from external storage upon it&apos;s insertion</source>
        <translation>插入外部存储设备时自动播放其内容</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Initial user will be connected as</source>
        <translation>初始用户的连接身份</translation>
    </message>
    <message>
        <source>The moderator</source>
        <translation>主持人</translation>
    </message>
    <message>
        <source>A normal user</source>
        <translation>普通用户</translation>
    </message>
    <message>
        <source>Proper moderator credentials are needed to be connected as the moderator.</source>
        <translation>需要正确的主持人凭据才能以主持人身份连接。</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Auto Config</source>
        <translation>自动配置</translation>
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
        <translation>语言</translation>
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
        <translation>时区</translation>
    </message>
    <message>
        <source>Enable HDMI-CEC</source>
        <translation>启用 HDMI-CEC</translation>
    </message>
    <message>
        <source>Enable Log Download</source>
        <translation>启用日志下载</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Enable App Store</source>
        <translation>启用应用商店</translation>
    </message>
    <message>
        <source>Enable Home-Screen Settings</source>
        <translation>启用主屏幕设置</translation>
    </message>
    <message>
        <source>NTP Setting</source>
        <translation>NTP 设置</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>系统时间</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>NTP 服务器</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Log Download</source>
        <translation>日志下载</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>重启设备</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>重启 ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>立即重启</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>每日自动重启</translation>
    </message>
    <message>
        <source>Configure Device</source>
        <translation>配置设备</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>上传配置文件</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>配置主屏幕</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>设置 RFID 登录</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Signage</source>
        <translation>数字标牌</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>PIN Code settings</source>
        <translation>PIN 码设置</translation>
    </message>
    <message>
        <source>Secure Connection</source>
        <translation>安全连接</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully, </source>
        <translation>配置文件上传成功， </translation>
    </message>
    <message>
        <source>please wait ...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully, </source>
        <translation>密码重置文件上传成功， </translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>文件格式错误。</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>上次播放</translation>
    </message>
    <message>
        <source>Not Selected</source>
        <translation>未选择</translation>
    </message>
</context>
<context>
    <name>DeviceTableBase</name>
    <message>
        <source>Double Click to Edit.</source>
        <translation>双击进行编辑。</translation>
    </message>
    <message>
        <source>Drag Item to left side to change Group.</source>
        <translation>将项目拖到左侧以更改分组。</translation>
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
        <translation>主屏幕配置</translation>
    </message>
    <message>
        <source>Multiple device types have been detected. Please specify one device type.</source>
        <translation>检测到多种设备类型。请指定一种设备类型。</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
</context>
<context>
    <name>DeviceUI</name>
    <message>
        <source>Add New Device</source>
        <translation>添加新设备</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>会议室名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>Duplicate Device</source>
        <translation>重复的设备</translation>
    </message>
    <message>
        <source>The device has been added before as below:</source>
        <translation>此设备之前已添加，信息如下：</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Add another one&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+再添加一个&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>创建新设备</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>编辑设备</translation>
    </message>
    <message>
        <source>Duplicate Device Found</source>
        <translation>发现重复的设备</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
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
        <translation>合并重复记录</translation>
    </message>
    <message>
        <source>The following records have conflicting Group info. Please select the one you desire.</source>
        <translation>以下记录的分组信息存在冲突。请选择您需要的记录。</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>会议室名称</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <translation>导出为 HTML</translation>
    </message>
    <message>
        <source>To CSV</source>
        <translation>导出为 CSV</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateUI</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>会议室名称</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>On-Premises Update</source>
        <translation>本地更新</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selected : &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;已选择：&lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>在线更新</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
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
        <translation>所有设备</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>在线设备</translation>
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
        <translation>现在更新 %1 台设备的固件吗？
安装更新后设备将重启。</translation>
    </message>
    <message>
        <source>No device is checked.</source>
        <translation>未勾选任何设备。</translation>
    </message>
</context>
<context>
    <name>GenConfigFile</name>
    <message>
        <source>Generate Configuration File</source>
        <translation>生成配置文件</translation>
    </message>
    <message>
        <source>1. Which device type are you like to setup?</source>
        <translation>1. 您要设置哪种设备类型？</translation>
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
        <translation>2. 您的设备是否已启用设置保护？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Current Settings Password:</source>
        <translation>当前设置密码：</translation>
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
        <translation>常规</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>版本类型：</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>教育版</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>企业版</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>时区：</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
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
        <translation>清除设置密码：</translation>
    </message>
    <message>
        <source>New Settings Password:</source>
        <translation>新设置密码：</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>不更改</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi &amp; Bluetooth:</source>
        <translation>启用 Wi-Fi &amp; 蓝牙：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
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
        <translation>密码：</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>投屏配置</translation>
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
        <translation>AirPlay 代码：</translation>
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
        <translation>报告服务：</translation>
    </message>
    <message>
        <source>Report Period:</source>
        <translation>报告周期：</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 地址：</translation>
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
        <translation>端口号：</translation>
    </message>
    <message>
        <source>ZeloSign Cloud</source>
        <translation>ZeloSign Cloud</translation>
    </message>
    <message>
        <source>Cloud Service:</source>
        <translation>云服务：</translation>
    </message>
    <message>
        <source>Default Web Address (URL)</source>
        <translation>默认网址 (URL)</translation>
    </message>
    <message>
        <source>Web Address (URL):</source>
        <translation>网址 (URL)：</translation>
    </message>
    <message>
        <source>https://signage-cloud.invalid/</source>
        <translation>https://signage-cloud.invalid/</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>组织 ID：</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>File Saved successfully.</source>
        <translation>文件保存成功。</translation>
    </message>
</context>
<context>
    <name>GroupActionsMenu</name>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>多选</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>按名称排序</translation>
    </message>
    <message>
        <source>Sort by Device Quantity</source>
        <translation>按设备数量排序</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>编辑视图</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>取消全部隐藏</translation>
    </message>
</context>
<context>
    <name>GroupItemUI</name>
    <message>
        <source>Delete Group.</source>
        <translation>删除分组。</translation>
    </message>
    <message>
        <source>Edit Group.</source>
        <translation>编辑分组。</translation>
    </message>
</context>
<context>
    <name>GroupUI</name>
    <message>
        <source>Add New Group</source>
        <translation>添加新分组</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Device Filter</source>
        <translation>设备筛选</translation>
    </message>
    <message>
        <source>Devices:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>会议室名称</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>所有设备</translation>
    </message>
    <message>
        <source>Devices of this Hub</source>
        <translation>此 Hub 的设备</translation>
    </message>
    <message>
        <source>Devices of other Hubs</source>
        <translation>其他 Hub 的设备</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>未分配的设备</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Devices of this Group</source>
        <translation>此分组的设备</translation>
    </message>
    <message>
        <source>Devices of other Groups</source>
        <translation>其他分组的设备</translation>
    </message>
    <message>
        <source>Create New Hub</source>
        <translation>创建新 Hub</translation>
    </message>
    <message>
        <source>Create New Group</source>
        <translation>创建新分组</translation>
    </message>
    <message>
        <source>Edit Hub</source>
        <translation>编辑 Hub</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>编辑分组</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Group Name field empty.</source>
        <translation>分组名称为空。</translation>
    </message>
    <message>
        <source>Group already exists.</source>
        <translation>分组已存在。</translation>
    </message>
</context>
<context>
    <name>Group_ComboBoxItemDelegate</name>
    <message>
        <source>Unassigned Devices</source>
        <translation>未分配的设备</translation>
    </message>
</context>
<context>
    <name>GroupedDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Group Operations</source>
        <translation>分组操作</translation>
    </message>
    <message>
        <source>Not sent: the settings password was refused.</source>
        <translation>未发送：设置密码被拒绝。</translation>
    </message>
    <message>
        <source>Not sent: the device cannot be reached.</source>
        <translation>未发送：无法连接到设备。</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>正在发送...</translation>
    </message>
    <message>
        <source>No answer from the device.</source>
        <translation>设备无响应。</translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>文件格式错误。</translation>
    </message>
</context>
<context>
    <name>InputPassword</name>
    <message>
        <source>Enter Password to Continue</source>
        <translation>输入密码以继续</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>记住</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>密码不能为空。是否重试？</translation>
    </message>
</context>
<context>
    <name>LightBoxMessageUI</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>选择文件</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Browse&lt;/span&gt;&amp;quot; to select or &lt;span style=&quot; font-weight:600;&quot;&gt;drop&lt;/span&gt; the firmware package here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;单击&amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;浏览&lt;/span&gt;&amp;quot;选择固件包，或将固件包&lt;span style=&quot; font-weight:600;&quot;&gt;拖放&lt;/span&gt;到此处。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>任务名称</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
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
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package:</source>
        <translation>%1 台设备将更新为以下固件包：</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package.</source>
        <translation>%1 台设备将更新为以下固件包。</translation>
    </message>
    <message>
        <source>Applicable Model</source>
        <translation>适用型号</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Extracting the firmware package...</source>
        <translation>正在解压固件包...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
</context>
<context>
    <name>LogoUploader</name>
    <message>
        <source>Home Screen Config</source>
        <translation>主屏幕配置</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>源：</translation>
    </message>
    <message>
        <source>(256, 256)</source>
        <translation>(256, 256)</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Cropped</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Full Sized</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>目标：</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>锁定纵横比</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>打开图像文件</translation>
    </message>
    <message>
        <source>Image formats (*.png *.jpg *.jpeg)</source>
        <translation>图像格式 (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Image file is saved successfully.</source>
        <translation>图像文件保存成功。</translation>
    </message>
    <message>
        <source>Failed to save the image file.</source>
        <translation>保存图像文件失败。</translation>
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
        <translation>退出</translation>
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
        <translation>离线</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>已断开连接。</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>已连接。</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Logo is uploaded successfully.</source>
        <translation>徽标上传成功。</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>设置密码</translation>
    </message>
    <message>
        <source>Upload Reset Password File</source>
        <translation>上传密码重置文件</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully.</source>
        <translation>密码重置文件上传成功。</translation>
    </message>
    <message>
        <source>Upload Reset Password File is not allowed with online users.</source>
        <translation>有在线用户时不允许上传密码重置文件。</translation>
    </message>
    <message>
        <source>Failed to upload Password Reset File.</source>
        <translation>上传密码重置文件失败。</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>上传配置文件</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully.</source>
        <translation>配置文件上传成功。</translation>
    </message>
    <message>
        <source>Upload Configuration File is not allowed with online users.</source>
        <translation>有在线用户时不允许上传配置文件。</translation>
    </message>
    <message>
        <source>Failed to upload Configuration File.</source>
        <translation>上传配置文件失败。</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>设置主持人</translation>
    </message>
    <message>
        <source>Moderators are set successfully.</source>
        <translation>主持人设置成功。</translation>
    </message>
    <message>
        <source>Failed to set moderators.</source>
        <translation>设置主持人失败。</translation>
    </message>
    <message>
        <source>Moderator settings are uploaded successfully.</source>
        <translation>主持人设置上传成功。</translation>
    </message>
    <message>
        <source>Failed to upload moderator settings.</source>
        <translation>上传主持人设置失败。</translation>
    </message>
    <message>
        <source>Moderator settings are downloaded from the device successfully.</source>
        <translation>已成功从设备下载主持人设置。</translation>
    </message>
    <message>
        <source>Failed to download moderator settings.</source>
        <translation>下载主持人设置失败。</translation>
    </message>
    <message>
        <source>Reset successfully.</source>
        <translation>重置成功。</translation>
    </message>
    <message>
        <source>Device Name is changed successfully.</source>
        <translation>设备名称更改成功。</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>完全重置</translation>
    </message>
    <message>
        <source>Failed to Full Restart.</source>
        <translation>完全重启失败。</translation>
    </message>
    <message>
        <source>Quick Reset</source>
        <translation>快速重置</translation>
    </message>
    <message>
        <source>Failed to Quick Restart.</source>
        <translation>快速重启失败。</translation>
    </message>
    <message>
        <source>Failed to set Device Name.</source>
        <translation>设置设备名称失败。</translation>
    </message>
    <message>
        <source>Network is configured successfully.</source>
        <translation>网络配置成功。</translation>
    </message>
    <message>
        <source>Failed to configure WiFi.</source>
        <translation>配置 WiFi 失败。</translation>
    </message>
    <message>
        <source>Configuring WiFi, please wait ...</source>
        <translation>正在配置 WiFi，请稍候...</translation>
    </message>
    <message>
        <source>Password is changed successfully.</source>
        <translation>密码更改成功。</translation>
    </message>
    <message>
        <source>Failed to set Password.</source>
        <translation>设置密码失败。</translation>
    </message>
    <message>
        <source>Password is removed successfully.</source>
        <translation>密码删除成功。</translation>
    </message>
    <message>
        <source>Failed to remove Password.</source>
        <translation>删除密码失败。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Password already exists.</source>
        <translation>密码已存在。</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Display is configured successfully.</source>
        <translation>显示配置成功。</translation>
    </message>
    <message>
        <source>Failed to configure Display.</source>
        <translation>配置显示失败。</translation>
    </message>
    <message>
        <source>Configuring Display, please wait ...</source>
        <translation>正在配置显示，请稍候...</translation>
    </message>
    <message>
        <source>Failed to connect to Upgrade Service.</source>
        <translation>无法连接到更新服务。</translation>
    </message>
    <message>
        <source>No permission.</source>
        <translation>没有权限。</translation>
    </message>
    <message>
        <source>Sorry, something went wrong.</source>
        <translation>抱歉，出现了错误。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Action canceled.</source>
        <translation>操作已取消。</translation>
    </message>
    <message>
        <source>Start synchronization.</source>
        <translation>开始同步。</translation>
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
        <translation>正在等待网络连接...</translation>
    </message>
    <message>
        <source>Moderator settings are removed successfully.</source>
        <translation>主持人设置删除成功。</translation>
    </message>
    <message>
        <source>Password doesn&apos;t match.</source>
        <translation>密码不匹配。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>System is busy.</source>
        <translation>系统繁忙。</translation>
    </message>
    <message>
        <source>Open Moderator Settings File</source>
        <translation>打开主持人设置文件</translation>
    </message>
    <message>
        <source>ZeloBeam Moderator Credentials (*.zbmc)</source>
        <translation>ZeloBeam 主持人凭据 (*.zbmc)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>读取文件</translation>
    </message>
    <message>
        <source>Create File</source>
        <translation>创建文件</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>无法打开文件：
%1</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>无法创建文件</translation>
    </message>
    <message>
        <source>Save Log file</source>
        <translation>保存日志文件</translation>
    </message>
    <message>
        <source>*.log</source>
        <translation>*.log</translation>
    </message>
    <message>
        <source>Zelo Auto Configuration File (*.xml)</source>
        <translation>Zelo 自动配置文件 (*.xml)</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>二进制文件 (*.bin)</translation>
    </message>
    <message>
        <source>Login successfully</source>
        <translation>登录成功</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Login timeout, please check the network settings</source>
        <translation>登录超时，请检查网络设置</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Password must be between 8-12 characters, and must contain an uppercase letter (A-Z), a lowercase letter (a-z) and a number (0-9).</source>
        <translation>密码长度必须为 8-12 个字符，并且必须包含一个大写字母 (A-Z)、一个小写字母 (a-z) 和一个数字 (0-9)。</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>密码不能为空。是否重试？</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WiFi MAC 地址</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN MAC 地址</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Failed to sync data with the Backend Server</source>
        <translation>与后端服务器同步数据失败</translation>
    </message>
    <message>
        <source>Change pincode setting is not allowed for online users</source>
        <translation>有在线用户时不允许更改 PIN 码设置</translation>
    </message>
    <message>
        <source>Failed to connect to the Backend Server</source>
        <translation>无法连接到后端服务器</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>身份验证错误</translation>
    </message>
    <message>
        <source>You must restart the program to apply these changes.</source>
        <translation>您必须重新启动程序才能应用这些更改。</translation>
    </message>
    <message>
        <source>Group Name must NOT contains &quot;|&quot; character</source>
        <translation>分组名称不得包含&quot;|&quot;字符</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>单击进行编辑</translation>
    </message>
    <message>
        <source>User Name can&apos;t be empty</source>
        <translation>用户名不能为空</translation>
    </message>
    <message>
        <source>IP address is incorrect. Please enter again.</source>
        <translation>IP 地址不正确。请重新输入。</translation>
    </message>
    <message>
        <source>Invalid access</source>
        <translation>访问无效</translation>
    </message>
    <message>
        <source>You must restart the program and login again</source>
        <translation>您必须重新启动程序并重新登录</translation>
    </message>
    <message>
        <source>Data Conflict</source>
        <translation>数据冲突</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>正在上传</translation>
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
        <translation>连接</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>启用 DB 服务器</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>%1 Zelo. All rights reserved.</source>
        <translation>%1 Zelo。保留所有权利。</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Please select at least one day.</source>
        <translation>请至少选择一天。</translation>
    </message>
    <message>
        <source>Turn-on time should be ahead of turn-off time.</source>
        <translation>开启时间应早于关闭时间。</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>休眠定时器</translation>
    </message>
    <message>
        <source>DB Server Access Mode</source>
        <translation>DB 服务器访问模式</translation>
    </message>
    <message>
        <source>Someone is connecting to the device. Please try again when nobody is online.</source>
        <translation>有人正在连接此设备。请在无人在线时重试。</translation>
    </message>
    <message>
        <source>Sleep Timer has been set up  successfully.</source>
        <translation>休眠定时器设置成功。</translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation>正在进行。</translation>
    </message>
    <message>
        <source>Device is asleep. Please try again after device is awake.</source>
        <translation>设备处于休眠状态。请在设备唤醒后重试。</translation>
    </message>
    <message>
        <source>SSID can&apos;t be empty</source>
        <translation>SSID 不能为空</translation>
    </message>
    <message>
        <source>SSID is too long</source>
        <translation>SSID 过长</translation>
    </message>
    <message>
        <source>Password must have at least %1 characters</source>
        <translation>密码至少需要 %1 个字符</translation>
    </message>
    <message>
        <source>Try again?</source>
        <translation>是否重试？</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>身份</translation>
    </message>
    <message>
        <source>Password is entered incorrectly three times.</source>
        <translation>密码已连续三次输入错误。</translation>
    </message>
    <message>
        <source>Configure Protection</source>
        <translation>配置保护</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>禁用保护</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>启用保护</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>保留本地</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Slideshow Configuration</source>
        <translation>幻灯片放映配置</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 is sleeping</source>
        <translation>%1 正在休眠</translation>
    </message>
    <message>
        <source>%1 is online</source>
        <translation>%1 在线</translation>
    </message>
    <message>
        <source>%1 is offline</source>
        <translation>%1 离线</translation>
    </message>
    <message>
        <source>Double click to turn on the display</source>
        <translation>双击以打开显示屏</translation>
    </message>
    <message>
        <source>Double click to turn off the display</source>
        <translation>双击以关闭显示屏</translation>
    </message>
    <message>
        <source>Do you want to turn on the display for %1?</source>
        <translation>是否要打开 %1 的显示屏？</translation>
    </message>
    <message>
        <source>Do you want to turn off the display for %1?</source>
        <translation>是否要关闭 %1 的显示屏？</translation>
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
        <translation>设置保护已启用</translation>
    </message>
    <message>
        <source>Settings Protection Disabled</source>
        <translation>设置保护已禁用</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>教育版</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>企业版</translation>
    </message>
    <message>
        <source>Your software needs to be upgraded to work with this Zelo device.</source>
        <translation>您的软件需要更新才能与此 Zelo 设备配合使用。</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>配置 WiFi</translation>
    </message>
    <message>
        <source>Please turn on WiFi before configuring</source>
        <translation>配置前请先打开 WiFi</translation>
    </message>
    <message>
        <source>Turn on WiFi</source>
        <translation>打开 WiFi</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>关闭 WiFi</translation>
    </message>
    <message>
        <source>Open Routing Config File</source>
        <translation>打开路由配置文件</translation>
    </message>
    <message>
        <source>Routing Config File is opened succesfully.</source>
        <translation>路由配置文件打开成功。</translation>
    </message>
    <message>
        <source>ZeloBeam Routing Config (*.zbrc)</source>
        <translation>ZeloBeam 路由配置 (*.zbrc)</translation>
    </message>
    <message>
        <source>Save Routing Config File</source>
        <translation>保存路由配置文件</translation>
    </message>
    <message>
        <source>Routing status retrieving...</source>
        <translation>正在获取路由状态...</translation>
    </message>
    <message>
        <source>Routing status retrieve failed.</source>
        <translation>获取路由状态失败。</translation>
    </message>
    <message>
        <source>Failed to load from device.</source>
        <translation>从设备加载失败。</translation>
    </message>
    <message>
        <source>Failed to restore device default.</source>
        <translation>恢复设备默认设置失败。</translation>
    </message>
    <message>
        <source>Upload Failed.</source>
        <translation>上传失败。</translation>
    </message>
    <message>
        <source>Upload Routing Config File</source>
        <translation>上传路由配置文件</translation>
    </message>
    <message>
        <source>Group Options Menu</source>
        <translation>分组选项菜单</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>休眠</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>%1 Groups Selected</source>
        <translation>已选择 %1 个分组</translation>
    </message>
    <message>
        <source>Double Click to Edit.</source>
        <translation>双击进行编辑。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>取消全部隐藏</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>Discard Duplicate Devices</source>
        <translation>放弃重复的设备</translation>
    </message>
    <message>
        <source>No duplicate device found</source>
        <translation>未发现重复的设备</translation>
    </message>
    <message>
        <source>%1 duplicate device(s) found</source>
        <translation>发现 %1 台重复的设备</translation>
    </message>
    <message>
        <source>Push Firmware</source>
        <translation>推送固件</translation>
    </message>
    <message>
        <source>Keeping the temporary files will eliminate the need to extract this firmware package again. Do you want to keep them?</source>
        <translation>保留临时文件后，无需再次解压此固件包。是否保留这些文件？</translation>
    </message>
    <message>
        <source>Are you sure to cancel the firmware update?
Cancellation will not affect any in-progress updates.</source>
        <translation>确定要取消固件更新吗？
取消不会影响正在进行的更新。</translation>
    </message>
    <message>
        <source>Zelo Upgrade Package (*.zpkg)</source>
        <translation>Zelo 更新包 (*.zpkg)</translation>
    </message>
    <message>
        <source>Exceeded maximum 1000 quantity of updating devices, please try again.</source>
        <translation>要更新的设备数量超过上限 1000 台，请重试。</translation>
    </message>
    <message>
        <source>The selected file is an invalid firmware package. Please select again.</source>
        <translation>所选文件不是有效的固件包。请重新选择。</translation>
    </message>
    <message>
        <source>Updating %1 device(s) to version %2</source>
        <translation>正在将 %1 台设备更新到版本 %2</translation>
    </message>
    <message>
        <source>%1 device(s) are updated successfully.</source>
        <translation>%1 台设备更新成功。</translation>
    </message>
    <message>
        <source>Verifying the firmware package.</source>
        <translation>正在验证固件包。</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>正在进行固件更新...</translation>
    </message>
    <message>
        <source>Firmware update completed successfully.</source>
        <translation>固件更新成功完成。</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>固件更新失败。</translation>
    </message>
    <message>
        <source>The firmware package is incompatible with the device.</source>
        <translation>固件包与设备不兼容。</translation>
    </message>
    <message>
        <source>Failed to connect to device.</source>
        <translation>无法连接到设备。</translation>
    </message>
    <message>
        <source>The firmware package is corrupted or invalid.</source>
        <translation>固件包已损坏或无效。</translation>
    </message>
    <message>
        <source>Failed to start firmware update.</source>
        <translation>启动固件更新失败。</translation>
    </message>
    <message>
        <source>Failed to cancel firmware update.</source>
        <translation>取消固件更新失败。</translation>
    </message>
    <message>
        <source>Failed to complete firmware update.</source>
        <translation>完成固件更新失败。</translation>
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
        <translation>剩余</translation>
    </message>
    <message>
        <source>Failed to write to your computer storage.</source>
        <translation>无法写入您的计算机存储。</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>磁盘空间不足。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Does your device have Settings Lock Enabled?</source>
        <translation>您的设备是否已启用设置锁定？</translation>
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
        <translation>Hub 列表</translation>
    </message>
    <message>
        <source>ZP Live Session</source>
        <translation>ZP Live 会话</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>开始会话</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>停止会话</translation>
    </message>
    <message>
        <source>Please select a source to start ZP Live Session</source>
        <translation>请选择一个源以开始 ZP Live 会话</translation>
    </message>
    <message>
        <source>Data on Fleet Console and the devices indicates conflicting Hub configuration.</source>
        <translation>Fleet Console 与设备上的数据显示 Hub 配置存在冲突。</translation>
    </message>
    <message>
        <source>Failed to start Session</source>
        <translation>启动会话失败</translation>
    </message>
    <message>
        <source>Failed to stop Session</source>
        <translation>停止会话失败</translation>
    </message>
    <message>
        <source>Failed to update Hub</source>
        <translation>更新 Hub 失败</translation>
    </message>
    <message>
        <source>Double click to set Moderator</source>
        <translation>双击以设置主持人</translation>
    </message>
    <message>
        <source>Double click to set source of ZP Live Session</source>
        <translation>双击以设置 ZP Live 会话的源</translation>
    </message>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>合并重复记录</translation>
    </message>
    <message>
        <source>%1 duplicated record(s) are found, Do you want to merge them?</source>
        <translation>发现 %1 条重复记录，是否要合并？</translation>
    </message>
    <message>
        <source>No duplicated record(s) are found.</source>
        <translation>未发现重复记录。</translation>
    </message>
    <message>
        <source>Duplicated record(s) are merged successfully.</source>
        <translation>重复记录合并成功。</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Invalid Organization ID</source>
        <translation>组织 ID 无效</translation>
    </message>
    <message>
        <source>Password must be between 4 to 12 characters, and contain letters, numbers or symbols.</source>
        <translation>密码长度必须为 4 到 12 个字符，可包含字母、数字或符号。</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>在线用户</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Device is added successfully</source>
        <translation>设备添加成功</translation>
    </message>
    <message>
        <source>Device is replaced successfully</source>
        <translation>设备替换成功</translation>
    </message>
    <message>
        <source>Not enough space in device storage</source>
        <translation>设备存储空间不足</translation>
    </message>
    <message>
        <source>Failed to add device</source>
        <translation>添加设备失败</translation>
    </message>
    <message>
        <source>Failed to replace device</source>
        <translation>替换设备失败</translation>
    </message>
    <message>
        <source>In-use : %1 User(s)</source>
        <translation>使用中：%1 个用户</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Please use ZeloSign Cloud to manage signage features of this device.</source>
        <translation>请使用 ZeloSign Cloud 管理此设备的数字标牌功能。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>不更改</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Firmware update is in progress. Please wait for its completion.</source>
        <translation>正在进行固件更新。请等待更新完成。</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>重启 ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>立即重启</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>每日自动重启</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Failed to load file</source>
        <translation>加载文件失败</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>文件保存成功。</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>保存文件失败。</translation>
    </message>
    <message>
        <source>Zelo Fleet Console Device List (*.xml)</source>
        <translation>Zelo Fleet Console 设备列表 (*.xml)</translation>
    </message>
    <message>
        <source>Import Device List</source>
        <translation>导入设备列表</translation>
    </message>
    <message>
        <source>Export Device List</source>
        <translation>导出设备列表</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>%1 device(s) are imported successfully.</source>
        <translation>%1 台设备导入成功。</translation>
    </message>
    <message>
        <source>%1 device(s) are skipped due to duplications.</source>
        <translation>%1 台设备因重复而被跳过。</translation>
    </message>
    <message>
        <source>Failed to import existing devices.</source>
        <translation>导入现有设备失败。</translation>
    </message>
    <message>
        <source>Failed to import due to errors in the device file.</source>
        <translation>由于设备文件中存在错误，导入失败。</translation>
    </message>
    <message>
        <source>%1 device(s) are exported successfully.</source>
        <translation>%1 台设备导出成功。</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>蓝光过滤</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>配置主屏幕</translation>
    </message>
    <message>
        <source>Configure Background</source>
        <translation>配置背景</translation>
    </message>
    <message>
        <source>Home Screen Configuration</source>
        <translation>主屏幕配置</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Background images: upload in progress</source>
        <translation>背景图像：正在上传</translation>
    </message>
    <message>
        <source>Wound you like to cancel the upload?</source>
        <translation>是否要取消上传？</translation>
    </message>
    <message>
        <source>If you want to apply another settings, please wait util the current upload is done.</source>
        <translation>如果要应用其他设置，请等待当前上传完成。</translation>
    </message>
    <message>
        <source>Wound you like to cancel current upload and make a new settings?</source>
        <translation>是否要取消当前上传并进行新的设置？</translation>
    </message>
    <message>
        <source>Please enter password to get more Signage information</source>
        <translation>请输入密码以获取更多数字标牌信息</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>更多...</translation>
    </message>
    <message>
        <source>Device is offline.</source>
        <translation>设备已离线。</translation>
    </message>
    <message>
        <source>The Device is locked</source>
        <translation>设备已锁定</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Recommanded dimensions: %1</source>
        <translation>建议尺寸：%1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Please make sure RS232 cable is installed properly between the OPS module and the LCD panel.</source>
        <translation>请确保 OPS 模块与 LCD 面板之间的 RS232 线缆已正确连接。</translation>
    </message>
    <message>
        <source>RFID Login</source>
        <translation>RFID 登录</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>设置 RFID 登录</translation>
    </message>
    <message>
        <source>Duplicate tag ID.</source>
        <translation>标签 ID 重复。</translation>
    </message>
    <message>
        <source>Plug in your RFID reader. If you have installed before please replug in again.</source>
        <translation>请插入 RFID 读卡器。如果之前已安装，请重新插拔。</translation>
    </message>
    <message>
        <source>Detecting the RFID reader ...</source>
        <translation>正在检测 RFID 读卡器...</translation>
    </message>
    <message>
        <source>Following device will be submitted</source>
        <translation>将提交以下设备</translation>
    </message>
    <message>
        <source>The following device already existed</source>
        <translation>以下设备已存在</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>下载完成。</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>加载...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>%1 record(s) are imported successfully.</source>
        <translation>%1 条记录导入成功。</translation>
    </message>
    <message>
        <source>%1 record(s) are skipped due to duplications.</source>
        <translation>%1 条记录因重复而被跳过。</translation>
    </message>
    <message>
        <source>No available records found.</source>
        <translation>未找到可用记录。</translation>
    </message>
    <message>
        <source>This would replace all current lists and be unable to recover. Are you sure to continue?</source>
        <translation>此操作将替换当前所有列表，且无法恢复。确定要继续吗？</translation>
    </message>
    <message>
        <source>Are you sure to remove all current RFID login list?</source>
        <translation>确定要删除当前所有 RFID 登录列表吗？</translation>
    </message>
    <message>
        <source>Are you sure to clear all RFID data and reader(s) from all devices?</source>
        <translation>确定要从所有设备中清除所有 RFID 数据和读卡器吗？</translation>
    </message>
    <message>
        <source>Please add the RFID reader.</source>
        <translation>请添加 RFID 读卡器。</translation>
    </message>
    <message>
        <source>Update to device</source>
        <translation>更新到设备</translation>
    </message>
    <message>
        <source>Failed to export the RFID login list.</source>
        <translation>导出 RFID 登录列表失败。</translation>
    </message>
    <message>
        <source>Failed to remove the RFID login list.</source>
        <translation>删除 RFID 登录列表失败。</translation>
    </message>
    <message>
        <source>Failed to clear device(s).</source>
        <translation>清除设备失败。</translation>
    </message>
    <message>
        <source>Failed to update device(s).</source>
        <translation>更新设备失败。</translation>
    </message>
    <message>
        <source>The RFID tag ID can not be empty.</source>
        <translation>RFID 标签 ID 不能为空。</translation>
    </message>
    <message>
        <source>The above list is allowed to lock or unlock screen with the RFID Reader.</source>
        <translation>以上列表中的标签可通过 RFID 读卡器锁定或解锁屏幕。</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>请稍后重试。</translation>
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
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>Message cannot be empty.</source>
        <translation>消息不能为空。</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>名称已存在。</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>会议室名称</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>无密码</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>屏幕锁定</translation>
    </message>
    <message>
        <source>Room name can not be empty.</source>
        <translation>会议室名称不能为空。</translation>
    </message>
    <message>
        <source>Device Name field is empty.</source>
        <translation>设备名称为空。</translation>
    </message>
    <message>
        <source>IP Address already exists.</source>
        <translation>IP 地址已存在。</translation>
    </message>
    <message>
        <source>Configure Screen Lock</source>
        <translation>配置屏幕锁定</translation>
    </message>
    <message>
        <source>Applying sleep timer settings may turn off autoplay, do you want to continue?</source>
        <translation>应用休眠定时器设置可能会关闭自动播放，是否继续？</translation>
    </message>
    <message>
        <source>Applying autoplay settings may turn off the sleep timer feature, do you want to continue?</source>
        <translation>应用自动播放设置可能会关闭休眠定时器功能，是否继续？</translation>
    </message>
</context>
<context>
    <name>ModeratorCredentialsUI</name>
    <message>
        <source>Load ...</source>
        <translation>加载...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>从设备加载</translation>
    </message>
    <message>
        <source>Remove (Device Side)</source>
        <translation>删除（设备端）</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>RFID Login List</source>
        <translation>RFID 登录列表</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>This device does not support RFID login lists.</source>
        <translation>此设备不支持 RFID 登录列表。</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>供应商 ID</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>产品 ID</translation>
    </message>
    <message>
        <source>Tag ID</source>
        <translation>标签 ID</translation>
    </message>
    <message>
        <source>Moderator Credentials</source>
        <translation>主持人凭据</translation>
    </message>
    <message>
        <source>%1 saved line(s) could not be read; the old lists are kept as .bak files.</source>
        <translation>%1 行已保存的内容无法读取；旧列表已保留为 .bak 文件。</translation>
    </message>
    <message>
        <source>Save Moderator Settings</source>
        <translation>保存主持人设置</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>写入文件</translation>
    </message>
    <message>
        <source>Moderator settings are saved successfully.</source>
        <translation>主持人设置保存成功。</translation>
    </message>
    <message>
        <source>%1 line(s) could not be read.</source>
        <translation>%1 行无法读取。</translation>
    </message>
    <message>
        <source>Moderator settings are opened successfully.</source>
        <translation>主持人设置打开成功。</translation>
    </message>
    <message>
        <source>Commas and line breaks cannot be stored in the list.</source>
        <translation>列表中不能保存逗号和换行符。</translation>
    </message>
    <message>
        <source>Password should have 4 ~ 24 characters or digits.</source>
        <translation>密码应为 4 ~ 24 个字符或数字。</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>是否要保存更改？</translation>
    </message>
    <message>
        <source>Not sent to: %1</source>
        <translation>未发送到：%1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System Preferences</source>
        <translation>系统首选项</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>端口号：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset to Default Value.</source>
        <translation>重置为默认值。</translation>
    </message>
    <message>
        <source>Auto IP Correction by Device Discovery</source>
        <translation>通过设备发现自动更正 IP</translation>
    </message>
    <message>
        <source>DB Server</source>
        <translation>DB 服务器</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>启用 DB 服务器</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>(Default port : 8080)</source>
        <translation>（默认端口：8080）</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>以当前用户身份登录</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>%1 的值不能包含字符&quot;&amp;&quot;。</translation>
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
        <translation>正在搜索向此计算机报告的 Zelo 设备...</translation>
    </message>
    <message>
        <source>Note:&quot;Reporting Service&quot; on Zelo devices should be enabled properly.</source>
        <translation>注意：Zelo 设备上的&quot;报告服务&quot;应正确启用。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WiFi MAC 地址</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN MAC 地址</translation>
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
        <translation>WiFi IP 地址</translation>
    </message>
    <message>
        <source>LAN IP Address</source>
        <translation>LAN IP 地址</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>无法写入文件&quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存为...</translation>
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
        <translation>每日自动重启</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Reboot daily at</source>
        <translation>每日重启时间</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <translation>导入自...</translation>
    </message>
    <message>
        <source>Load from device</source>
        <translation>从设备加载</translation>
    </message>
    <message>
        <source>Export to ...</source>
        <translation>导出到...</translation>
    </message>
    <message>
        <source>Remove login list</source>
        <translation>删除登录列表</translation>
    </message>
    <message>
        <source>Clear device</source>
        <translation>清除设备</translation>
    </message>
</context>
<context>
    <name>RfidReaderActionsButton</name>
    <message>
        <source>RFID Readers </source>
        <translation>RFID 读卡器 </translation>
    </message>
    <message>
        <source>New RFID Reader</source>
        <translation>新建 RFID 读卡器</translation>
    </message>
</context>
<context>
    <name>RoutingTableConfig</name>
    <message>
        <source>Network Routing</source>
        <translation>网络路由</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>加载...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>从设备加载</translation>
    </message>
    <message>
        <source>Restore Device Default</source>
        <translation>恢复设备默认设置</translation>
    </message>
    <message>
        <source>Remove Rules</source>
        <translation>删除规则</translation>
    </message>
    <message>
        <source>Add Rules</source>
        <translation>添加规则</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>System Console Output</source>
        <translation>系统控制台输出</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>是否要保存更改？</translation>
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
        <translation>写入文件</translation>
    </message>
    <message>
        <source>Routing Config File is saved successfully.</source>
        <translation>路由配置文件保存成功。</translation>
    </message>
</context>
<context>
    <name>SetPassword</name>
    <message>
        <source>Set Password</source>
        <translation>设置密码</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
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
        <translation>设置保护</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>禁用保护</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>启用保护</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <translation>主屏幕配置</translation>
    </message>
    <message>
        <source>Show Global Status</source>
        <translation>显示全局状态</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>所有设备</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Unassigned Device</source>
        <translation>未分配的设备</translation>
    </message>
    <message>
        <source>Group List</source>
        <translation>分组列表</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Shown in full screen</source>
        <translation>全屏显示</translation>
    </message>
    <message>
        <source>Preload</source>
        <translation>预加载</translation>
    </message>
    <message>
        <source>Video 1: Product Introduction</source>
        <translation>视频 1：产品介绍</translation>
    </message>
    <message>
        <source>Video 2: Setup Guide</source>
        <translation>视频 2：设置指南</translation>
    </message>
    <message>
        <source>Picture 1: Overview</source>
        <translation>图片 1：概述</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>持续时间：</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Picture 2: First time using ZeloARC </source>
        <translation>图片 2：首次使用 ZeloARC </translation>
    </message>
    <message>
        <source>Picture 3: Joining the meeting</source>
        <translation>图片 3：加入会议</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>视频流</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Name / URL</source>
        <translation>名称 / URL</translation>
    </message>
    <message>
        <source> Duration </source>
        <translation> 持续时间 </translation>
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
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</source>
        <translation>支持的文件格式 (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Couldn&apos;t open index.xml</source>
        <translation>无法打开 index.xml</translation>
    </message>
    <message>
        <source>Copying File</source>
        <translation>正在复制文件</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>File Transfer Progress</source>
        <translation>文件传输进度</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>总计：</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>成功：</translation>
    </message>
    <message>
        <source>Fail:</source>
        <translation>失败：</translation>
    </message>
    <message>
        <source>Cancel:</source>
        <translation>已取消：</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Device Discovery</source>
        <translation>设备发现</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>固件更新</translation>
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
        <translation>首选项</translation>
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
        <translation>此应用程序有新版本可用。</translation>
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
        <translation>下载</translation>
    </message>
    <message>
        <source>is downloaded.</source>
        <translation>已下载。</translation>
    </message>
    <message>
        <source>Click on Install to install this new software.</source>
        <translation>单击&quot;安装&quot;以安装此新软件。</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Installation will stop your current ZDK. Do you want to continue?</source>
        <translation>安装将停止当前运行的 ZDK。是否继续？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the software upgrade?</source>
        <translation>确定要中止软件更新吗？</translation>
    </message>
</context>
<context>
    <name>UploadConfigConfirm</name>
    <message>
        <source>Forget Password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Please contact the manufacturer for a password reset file (ZeloPasswordReset.bin).</source>
        <translation>请联系制造商获取密码重置文件 (ZeloPasswordReset.bin)。</translation>
    </message>
    <message>
        <source>Click the Reset button below to upload the ZeloPasswordReset.bin file to reset the password.</source>
        <translation>单击下方的&quot;重置&quot;按钮上传 ZeloPasswordReset.bin 文件以重置密码。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>设备管理器</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>DB Server data access</source>
        <translation>DB 服务器数据访问</translation>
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
        <translation>编辑</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>设置密码</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>独占</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公共</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToIndependentUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>配置 WiFi</translation>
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
        <translation>启用 WiFi 热点</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>启用 LAN-WiFi 热点路由</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>连接到 WiFi</translation>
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
        <translation>密码</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <translation>配置 WiFi</translation>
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
        <translation>启用 WiFi 热点</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>启用 LAN-WiFi 热点路由</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>连接到 WiFi</translation>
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
        <translation>密码</translation>
    </message>
    <message>
        <source>Use Hotspot if connection fails</source>
        <translation>连接失败时使用热点</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>关闭 WiFi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <translation>是否要退出此程序？
</translation>
    </message>
</context>
<context>
    <name>ZpAlertConfigDialog</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation>从右到左</translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation>从左到右</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>0/512</source>
        <translation>0/512</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <translation>全选</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>会议室名称</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Some saved announcements could not be read. Saving keeps a copy of the file.</source>
        <translation>部分已保存的公告无法读取。保存时将保留该文件的副本。</translation>
    </message>
</context>
<context>
    <name>ZpLiveHubDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>开始会话</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>停止会话</translation>
    </message>
    <message>
        <source>Master Unit</source>
        <translation>主设备</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>会议室名称</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>ZpLiveStartSelection</name>
    <message>
        <source>ZP Live Mirroring</source>
        <translation>ZP Live 镜像</translation>
    </message>
</context>
<context>
    <name>__ModeratorCredentialsUI::_RfidReaderActionsWidget</name>
    <message>
        <source>New RFID Reader</source>
        <translation>新建 RFID 读卡器</translation>
    </message>
</context>
<context>
    <name>__MyTableWidget::_ColumnViewHandler</name>
    <message>
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
</context>
<context>
    <name>audioconfig</name>
    <message>
        <source>Audio Output</source>
        <translation>音频输出</translation>
    </message>
    <message>
        <source>Auto Detection</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>USB Speaker</source>
        <translation>USB 扬声器</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Panel Speaker</source>
        <translation>面板扬声器</translation>
    </message>
    <message>
        <source>Bluetooth Speaker</source>
        <translation>蓝牙扬声器</translation>
    </message>
    <message>
        <source>Line out</source>
        <translation>线路输出</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>音频采样率</translation>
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
        <translation>休眠定时器</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>每</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>开启：</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>关闭：</translation>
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
        <translation>配置</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>会议室名称</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>会议 ID</translation>
    </message>
    <message>
        <source>OWNCONF</source>
        <translation>OWNCONF</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>Native Mirroring Info</source>
        <translation>原生镜像信息</translation>
    </message>
    <message>
        <source>Signage Info</source>
        <translation>数字标牌信息</translation>
    </message>
    <message>
        <source>How-to Present</source>
        <translation>演示方法</translation>
    </message>
    <message>
        <source>Kickstick Dongle</source>
        <translation>Kickstick 投屏器</translation>
    </message>
    <message>
        <source>ZeloBeam App</source>
        <translation>ZeloBeam 应用</translation>
    </message>
    <message>
        <source>Using web browser</source>
        <translation>使用网页浏览器</translation>
    </message>
    <message>
        <source>Native mirroring</source>
        <translation>原生镜像</translation>
    </message>
    <message>
        <source>OWNCONF Info</source>
        <translation>OWNCONF 信息</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>背景图像</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>持续时间：</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>天</translation>
    </message>
    <message>
        <source>(Recommanded Size: 3840x2160 pixels)</source>
        <translation>（建议尺寸：3840x2160 像素）</translation>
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
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>支持的文件格式 (*.png *.jpg *.jpeg *.bmp)</translation>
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
        <translation>重新加载</translation>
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
        <translation>登录</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>以当前用户身份登录</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The user name or the password is wrong</source>
        <translation>用户名或密码错误</translation>
    </message>
    <message>
        <source>The account is locked</source>
        <translation>帐户已锁定</translation>
    </message>
</context>
</TS>
