<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>This software enables  you to manage ZeloBeam products over the network.</source>
        <translation>このソフトウェアを使用すると、ネットワーク経由で ZeloBeam 製品を管理できます。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
</context>
<context>
    <name>CUpgrade</name>
    <message>
        <source>The installer could not be saved.</source>
        <translation>インストーラーを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>CUpgradeController</name>
    <message>
        <source>You need to be an administrator of this computer to upgrade ZeloDesk software.</source>
        <translation>ZeloDesk ソフトウェアを更新するには、このコンピューターの管理者である必要があります。</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Firmware is up to date.</source>
        <translation>ファームウェアは最新です。</translation>
    </message>
    <message>
        <source>Password should have 3~12 characters or digits.</source>
        <translation>パスワードは 3～12 文字の英数字で入力してください。</translation>
    </message>
    <message>
        <source>Server Not Found.</source>
        <translation>サーバーが見つかりません。</translation>
    </message>
    <message>
        <source>Unknown Reasons.</source>
        <translation>原因不明です。</translation>
    </message>
    <message>
        <source>No Settings Password.</source>
        <translation>設定パスワードがありません。</translation>
    </message>
    <message>
        <source>Reboot is needed.</source>
        <translation>再起動が必要です。</translation>
    </message>
    <message>
        <source>Hotspot mode is disabled when LAN is in use.</source>
        <translation>LAN の使用中はホットスポット モードが無効になります。</translation>
    </message>
    <message>
        <source>Start.</source>
        <translation>開始。</translation>
    </message>
    <message>
        <source>No Internet access.</source>
        <translation>インターネットに接続できません。</translation>
    </message>
    <message>
        <source>Upgrade is available.</source>
        <translation>更新があります。</translation>
    </message>
    <message>
        <source>Upgrade is unavailable.</source>
        <translation>更新はありません。</translation>
    </message>
    <message>
        <source>Download is in progress.</source>
        <translation>ダウンロード中です。</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>ダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Software Update Failed.</source>
        <translation>ソフトウェアの更新に失敗しました。</translation>
    </message>
    <message>
        <source>Install.</source>
        <translation>インストール。</translation>
    </message>
    <message>
        <source>Reboot.</source>
        <translation>再起動。</translation>
    </message>
    <message>
        <source>Clear.</source>
        <translation>クリア。</translation>
    </message>
    <message>
        <source>Your software is up-to-date.</source>
        <translation>ソフトウェアは最新です。</translation>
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
        <translation>すべてのデバイス</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>未割り当てのデバイス</translation>
    </message>
    <message>
        <source>Group List: </source>
        <translation>グループ一覧： </translation>
    </message>
    <message>
        <source>Multi Selection</source>
        <translation>複数選択</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>表示の編集</translation>
    </message>
    <message>
        <source>Group List:</source>
        <translation>グループ一覧：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Hub List: </source>
        <translation>ハブ一覧： </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>%1

The file is kept as it is. The next change saves a new device database and moves this file aside as:
%2</source>
        <translation>%1

ファイルはそのまま残ります。次の変更で新しいデバイス データベースが保存され、このファイルは次の名前で退避されます：
%2</translation>
    </message>
</context>
<context>
    <name>DeviceDiscoveryMenuButton</name>
    <message>
        <source>Discover Devices</source>
        <translation>デバイスの検出</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>構成ファイルの生成</translation>
    </message>
</context>
<context>
    <name>DeviceListActionsMenu</name>
    <message>
        <source>Hide/Show Columns</source>
        <translation>列の表示/非表示</translation>
    </message>
</context>
<context>
    <name>DeviceListUI</name>
    <message>
        <source>Device Manager</source>
        <translation>デバイス マネージャー</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>リフレッシュ</translation>
    </message>
</context>
<context>
    <name>DeviceMenuButton</name>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Auto Discover</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>構成ファイルの生成</translation>
    </message>
</context>
<context>
    <name>DeviceSetting</name>
    <message>
        <source>WiFi Client mode</source>
        <translation>Wi-Fi クライアント モード</translation>
    </message>
    <message>
        <source>HotSpot</source>
        <translation>ホットスポット</translation>
    </message>
    <message>
        <source>WiFi Off</source>
        <translation>Wi-Fi オフ</translation>
    </message>
    <message>
        <source>Miracast Mode</source>
        <translation>Miracast モード</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>ルーム名</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>エディション</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>モデレーターの設定</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>アプリのバージョン</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>オンライン更新</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>ビルド バージョン</translation>
    </message>
    <message>
        <source>Software Edition</source>
        <translation>ソフトウェア エディション</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>オンライン ユーザー</translation>
    </message>
    <message>
        <source>Terminate Session</source>
        <translation>セッションの終了</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi and Bluetooth Features</source>
        <translation>Wi-Fi と Bluetooth 機能を有効にする</translation>
    </message>
    <message>
        <source>WiFi Mode</source>
        <translation>WiFi モード</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>WiFi の構成</translation>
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
        <translation>ネットワーク ルーティング</translation>
    </message>
    <message>
        <source>Wi-Fi SSID</source>
        <translation>Wi-Fi SSID</translation>
    </message>
    <message>
        <source>Hotspot SSID</source>
        <translation>ホットスポット SSID</translation>
    </message>
    <message>
        <source>Hotspot IP</source>
        <translation>ホットスポット IP</translation>
    </message>
    <message>
        <source>LAN IP</source>
        <translation>LAN IP</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WiFi MAC アドレス</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN MAC アドレス</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>スリープ タイマー</translation>
    </message>
    <message>
        <source>Do not enter sleep mode</source>
        <translation>スリープ モードにしない</translation>
    </message>
    <message>
        <source>Enter sleep mode after idle-timeout</source>
        <translation>アイドル タイムアウト後にスリープ モードにする</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>常にオン</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>ブルーライト カット</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Home Screen</source>
        <translation>ホーム画面</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Settings Protection</source>
        <translation>設定の保護</translation>
    </message>
    <message>
        <source>Set ...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Forget Password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>画面ロック</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>パスワードの設定</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>画面キャストの構成</translation>
    </message>
    <message>
        <source>Enable Presentation</source>
        <translation>プレゼンテーションを有効にする</translation>
    </message>
    <message>
        <source>Disable Presentation</source>
        <translation>プレゼンテーションを無効にする</translation>
    </message>
    <message>
        <source>Enable Google Cast</source>
        <translation>Google Cast を有効にする</translation>
    </message>
    <message>
        <source>Enable AirPlay</source>
        <translation>AirPlay を有効にする</translation>
    </message>
    <message>
        <source>Enable AirPlay Code</source>
        <translation>AirPlay コードを有効にする</translation>
    </message>
    <message>
        <source>Enable Miracast</source>
        <translation>Miracast を有効にする</translation>
    </message>
    <message>
        <source>Enable Miracast PIN</source>
        <translation>Miracast PIN を有効にする</translation>
    </message>
    <message>
        <source>PIN Required</source>
        <translation>PIN が必要</translation>
    </message>
    <message>
        <source>Require Agreement to Present</source>
        <translation>プレゼンテーションに承認を必要とする</translation>
    </message>
    <message>
        <source>Enable Network Stablility Monitor</source>
        <translation>ネットワーク安定性モニターを有効にする</translation>
    </message>
    <message>
        <source>Cast Screen Method</source>
        <translation>画面キャスト方式</translation>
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
        <translation>自動再生</translation>
    </message>
    <message>
        <source>Signage Setup</source>
        <translation>サイネージの設定</translation>
    </message>
    <message>
        <source>Enable Signage</source>
        <translation>サイネージを有効にする</translation>
    </message>
    <message>
        <source>Disable Signage</source>
        <translation>サイネージを無効にする</translation>
    </message>
    <message>
        <source>Auto-Play Setup</source>
        <translation>自動再生の設定</translation>
    </message>
    <message>
        <source>Audo-start signage after idle-timeout</source>
        <translation>アイドル タイムアウト後にサイネージを自動開始する</translation>
    </message>
    <message>
        <source>Audo-start playlist</source>
        <translation>プレイリストを自動開始する</translation>
    </message>
    <message>
        <source>Show connection info during signage playback</source>
        <translation>サイネージ再生中に接続情報を表示する</translation>
    </message>
    <message>
        <source>Auto-play from external storage upon it&apos;s insertion</source>
        <translation>外部ストレージの挿入時に自動再生する</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Initial user will be connected as</source>
        <translation>最初のユーザーの接続形態</translation>
    </message>
    <message>
        <source>The moderator</source>
        <translation>モデレーター</translation>
    </message>
    <message>
        <source>A normal user</source>
        <translation>一般ユーザー</translation>
    </message>
    <message>
        <source>Proper moderator credentials are needed to be connected as the moderator.</source>
        <translation>モデレーターとして接続するには、正しいモデレーター資格情報が必要です。</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Auto Config</source>
        <translation>自動構成</translation>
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
        <translation>言語</translation>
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
        <translation>タイム ゾーン</translation>
    </message>
    <message>
        <source>Enable HDMI-CEC</source>
        <translation>HDMI-CEC を有効にする</translation>
    </message>
    <message>
        <source>Enable Log Download</source>
        <translation>ログのダウンロードを有効にする</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Enable App Store</source>
        <translation>App Store を有効にする</translation>
    </message>
    <message>
        <source>Enable Home-Screen Settings</source>
        <translation>ホーム画面の設定を有効にする</translation>
    </message>
    <message>
        <source>NTP Setting</source>
        <translation>NTP 設定</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>システム時刻</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>NTP サーバー</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Log Download</source>
        <translation>ログのダウンロード</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>デバイスの再起動</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>ZeloBeam の再起動</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>毎日の自動再起動</translation>
    </message>
    <message>
        <source>Configure Device</source>
        <translation>デバイスの構成</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>構成ファイルのアップロード</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>ホーム画面の構成</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>RFID ログインの設定</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>リフレッシュ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Signage</source>
        <translation>サイネージ</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴のクリア</translation>
    </message>
    <message>
        <source>PIN Code settings</source>
        <translation>PIN コードの設定</translation>
    </message>
    <message>
        <source>Secure Connection</source>
        <translation>セキュア接続</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully, </source>
        <translation>構成ファイルが正常にアップロードされました </translation>
    </message>
    <message>
        <source>please wait ...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully, </source>
        <translation>パスワード リセット ファイルが正常にアップロードされました </translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>ファイル形式が正しくありません。</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>最終再生</translation>
    </message>
    <message>
        <source>Not Selected</source>
        <translation>未選択</translation>
    </message>
</context>
<context>
    <name>DeviceTableBase</name>
    <message>
        <source>Double Click to Edit.</source>
        <translation>ダブルクリックして編集します。</translation>
    </message>
    <message>
        <source>Drag Item to left side to change Group.</source>
        <translation>グループを変更するには、項目を左側にドラッグします。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>DeviceTypeSelectDialog</name>
    <message>
        <source>Home Screen Config</source>
        <translation>ホーム画面の構成</translation>
    </message>
    <message>
        <source>Multiple device types have been detected. Please specify one device type.</source>
        <translation>複数のデバイスの種類が検出されました。デバイスの種類を 1 つ指定してください。</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>デバイスの種類</translation>
    </message>
</context>
<context>
    <name>DeviceUI</name>
    <message>
        <source>Add New Device</source>
        <translation>新しいデバイスの追加</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>ルーム名</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>確認中...</translation>
    </message>
    <message>
        <source>Duplicate Device</source>
        <translation>重複デバイス</translation>
    </message>
    <message>
        <source>The device has been added before as below:</source>
        <translation>このデバイスは以下のとおり既に追加されています：</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Add another one&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+別のデバイスを追加&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>ハブ</translation>
    </message>
    <message>
        <source>Create New Device</source>
        <translation>新しいデバイスの作成</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>デバイスの編集</translation>
    </message>
    <message>
        <source>Duplicate Device Found</source>
        <translation>重複デバイスが見つかりました</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>DuplicateListUI</name>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>重複レコードの統合</translation>
    </message>
    <message>
        <source>The following records have conflicting Group info. Please select the one you desire.</source>
        <translation>以下のレコードのグループ情報が競合しています。使用するレコードを選択してください。</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>ルーム名</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>デバイスの種類</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ExportMenuButton</name>
    <message>
        <source>To HTML</source>
        <translation>HTML へ</translation>
    </message>
    <message>
        <source>To CSV</source>
        <translation>CSV へ</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateUI</name>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>リフレッシュ</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>デバイスの種類</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>ルーム名</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェア バージョン</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>On-Premises Update</source>
        <translation>オンプレミス更新</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selected : &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;選択済み：&lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>オンライン更新</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>すべてのデバイス</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>オンライン デバイス</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Update the firmware of %1 device(s) now?
The devices restart when the update is installed.</source>
        <translation>%1 台のデバイスのファームウェアを今すぐ更新しますか？
更新がインストールされるとデバイスは再起動します。</translation>
    </message>
    <message>
        <source>No device is checked.</source>
        <translation>チェックされたデバイスがありません。</translation>
    </message>
</context>
<context>
    <name>GenConfigFile</name>
    <message>
        <source>Generate Configuration File</source>
        <translation>構成ファイルの生成</translation>
    </message>
    <message>
        <source>1. Which device type are you like to setup?</source>
        <translation>1. どのデバイスの種類をセットアップしますか？</translation>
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
        <translation>2. デバイスで設定の保護が有効になっていますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Current Settings Password:</source>
        <translation>現在の設定パスワード：</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>エディション：</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>教育機関向け</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>法人向け</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>タイム ゾーン：</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語：</translation>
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
        <translation>設定パスワードのクリア：</translation>
    </message>
    <message>
        <source>New Settings Password:</source>
        <translation>新しい設定パスワード：</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>変更しない</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi &amp; Bluetooth:</source>
        <translation>Wi-Fi &amp; Bluetooth を有効にする：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>セキュリティ：</translation>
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
        <translation>ID：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>画面キャストの構成</translation>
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
        <translation>AirPlay コード：</translation>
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
        <translation>PIN が必要：</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Reporting Service:</source>
        <translation>レポート サービス：</translation>
    </message>
    <message>
        <source>Report Period:</source>
        <translation>レポート間隔：</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP アドレス：</translation>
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
        <translation>ポート番号：</translation>
    </message>
    <message>
        <source>ZeloSign Cloud</source>
        <translation>ZeloSign Cloud</translation>
    </message>
    <message>
        <source>Cloud Service:</source>
        <translation>クラウド サービス：</translation>
    </message>
    <message>
        <source>Default Web Address (URL)</source>
        <translation>既定の Web アドレス (URL)</translation>
    </message>
    <message>
        <source>Web Address (URL):</source>
        <translation>Web アドレス (URL)：</translation>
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
        <translation>戻る</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>File Saved successfully.</source>
        <translation>ファイルが正常に保存されました。</translation>
    </message>
</context>
<context>
    <name>GroupActionsMenu</name>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>複数選択</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>名前で並べ替え</translation>
    </message>
    <message>
        <source>Sort by Device Quantity</source>
        <translation>デバイス数で並べ替え</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>表示の編集</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>すべての非表示を解除</translation>
    </message>
</context>
<context>
    <name>GroupItemUI</name>
    <message>
        <source>Delete Group.</source>
        <translation>グループを削除します。</translation>
    </message>
    <message>
        <source>Edit Group.</source>
        <translation>グループを編集します。</translation>
    </message>
</context>
<context>
    <name>GroupUI</name>
    <message>
        <source>Add New Group</source>
        <translation>新しいグループの追加</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Device Filter</source>
        <translation>デバイス フィルター</translation>
    </message>
    <message>
        <source>Devices:</source>
        <translation>デバイス：</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>ルーム名</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>すべてのデバイス</translation>
    </message>
    <message>
        <source>Devices of this Hub</source>
        <translation>このハブのデバイス</translation>
    </message>
    <message>
        <source>Devices of other Hubs</source>
        <translation>他のハブのデバイス</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>未割り当てのデバイス</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Devices of this Group</source>
        <translation>このグループのデバイス</translation>
    </message>
    <message>
        <source>Devices of other Groups</source>
        <translation>他のグループのデバイス</translation>
    </message>
    <message>
        <source>Create New Hub</source>
        <translation>新しいハブの作成</translation>
    </message>
    <message>
        <source>Create New Group</source>
        <translation>新しいグループの作成</translation>
    </message>
    <message>
        <source>Edit Hub</source>
        <translation>ハブの編集</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>グループの編集</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>ハブ</translation>
    </message>
    <message>
        <source>Group Name field empty.</source>
        <translation>グループ名が入力されていません。</translation>
    </message>
    <message>
        <source>Group already exists.</source>
        <translation>グループは既に存在します。</translation>
    </message>
</context>
<context>
    <name>Group_ComboBoxItemDelegate</name>
    <message>
        <source>Unassigned Devices</source>
        <translation>未割り当てのデバイス</translation>
    </message>
</context>
<context>
    <name>GroupedDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>リフレッシュ</translation>
    </message>
    <message>
        <source>Group Operations</source>
        <translation>グループ操作</translation>
    </message>
    <message>
        <source>Not sent: the settings password was refused.</source>
        <translation>未送信：設定パスワードが拒否されました。</translation>
    </message>
    <message>
        <source>Not sent: the device cannot be reached.</source>
        <translation>未送信：デバイスに接続できません。</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>送信中...</translation>
    </message>
    <message>
        <source>No answer from the device.</source>
        <translation>デバイスから応答がありません。</translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>ファイル形式が正しくありません。</translation>
    </message>
</context>
<context>
    <name>InputPassword</name>
    <message>
        <source>Enter Password to Continue</source>
        <translation>続行するにはパスワードを入力してください</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>記憶する</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>パスワードは空にできません。再試行しますか？</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>LocalUpgradeSelectDialog</name>
    <message>
        <source>Select File</source>
        <translation>ファイルの選択</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Browse&lt;/span&gt;&amp;quot; to select or &lt;span style=&quot; font-weight:600;&quot;&gt;drop&lt;/span&gt; the firmware package here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;参照&lt;/span&gt;&amp;quot;をクリックして選択するか、ファームウェア パッケージをここに&lt;span style=&quot; font-weight:600;&quot;&gt;ドロップ&lt;/span&gt;してください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>タスク名</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>シリーズ</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package:</source>
        <translation>%1 台のデバイスが次のファームウェア パッケージに更新されます：</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package.</source>
        <translation>%1 台のデバイスが次のファームウェア パッケージに更新されます。</translation>
    </message>
    <message>
        <source>Applicable Model</source>
        <translation>対象モデル</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>ファイル サイズ</translation>
    </message>
    <message>
        <source>Extracting the firmware package...</source>
        <translation>ファームウェア パッケージを展開しています...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>ファームウェア更新</translation>
    </message>
</context>
<context>
    <name>LogoUploader</name>
    <message>
        <source>Home Screen Config</source>
        <translation>ホーム画面の構成</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>ソース：</translation>
    </message>
    <message>
        <source>(256, 256)</source>
        <translation>(256, 256)</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Cropped</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Full Sized</source>
        <translation>フルサイズ</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>ターゲット：</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>画像ファイルを開く</translation>
    </message>
    <message>
        <source>Image formats (*.png *.jpg *.jpeg)</source>
        <translation>画像形式 (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>画像の保存</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Image file is saved successfully.</source>
        <translation>画像ファイルが正常に保存されました。</translation>
    </message>
    <message>
        <source>Failed to save the image file.</source>
        <translation>画像ファイルを保存できませんでした。</translation>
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
        <translation>終了</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>切断されました。</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>接続されました。</translation>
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
        <translation>ロゴが正常にアップロードされました。</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>パスワードの設定</translation>
    </message>
    <message>
        <source>Upload Reset Password File</source>
        <translation>パスワード リセット ファイルのアップロード</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully.</source>
        <translation>パスワード リセット ファイルが正常にアップロードされました。</translation>
    </message>
    <message>
        <source>Upload Reset Password File is not allowed with online users.</source>
        <translation>オンライン ユーザーがいる間は、パスワード リセット ファイルをアップロードできません。</translation>
    </message>
    <message>
        <source>Failed to upload Password Reset File.</source>
        <translation>パスワード リセット ファイルをアップロードできませんでした。</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>構成ファイルのアップロード</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully.</source>
        <translation>構成ファイルが正常にアップロードされました。</translation>
    </message>
    <message>
        <source>Upload Configuration File is not allowed with online users.</source>
        <translation>オンライン ユーザーがいる間は、構成ファイルをアップロードできません。</translation>
    </message>
    <message>
        <source>Failed to upload Configuration File.</source>
        <translation>構成ファイルをアップロードできませんでした。</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>モデレーターの設定</translation>
    </message>
    <message>
        <source>Moderators are set successfully.</source>
        <translation>モデレーターが正常に設定されました。</translation>
    </message>
    <message>
        <source>Failed to set moderators.</source>
        <translation>モデレーターを設定できませんでした。</translation>
    </message>
    <message>
        <source>Moderator settings are uploaded successfully.</source>
        <translation>モデレーター設定が正常にアップロードされました。</translation>
    </message>
    <message>
        <source>Failed to upload moderator settings.</source>
        <translation>モデレーター設定をアップロードできませんでした。</translation>
    </message>
    <message>
        <source>Moderator settings are downloaded from the device successfully.</source>
        <translation>モデレーター設定がデバイスから正常にダウンロードされました。</translation>
    </message>
    <message>
        <source>Failed to download moderator settings.</source>
        <translation>モデレーター設定をダウンロードできませんでした。</translation>
    </message>
    <message>
        <source>Reset successfully.</source>
        <translation>正常にリセットされました。</translation>
    </message>
    <message>
        <source>Device Name is changed successfully.</source>
        <translation>デバイス名が正常に変更されました。</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>完全リセット</translation>
    </message>
    <message>
        <source>Failed to Full Restart.</source>
        <translation>完全再起動に失敗しました。</translation>
    </message>
    <message>
        <source>Quick Reset</source>
        <translation>クイック リセット</translation>
    </message>
    <message>
        <source>Failed to Quick Restart.</source>
        <translation>クイック再起動に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to set Device Name.</source>
        <translation>デバイス名を設定できませんでした。</translation>
    </message>
    <message>
        <source>Network is configured successfully.</source>
        <translation>ネットワークが正常に構成されました。</translation>
    </message>
    <message>
        <source>Failed to configure WiFi.</source>
        <translation>WiFi を構成できませんでした。</translation>
    </message>
    <message>
        <source>Configuring WiFi, please wait ...</source>
        <translation>WiFi を構成しています。お待ちください...</translation>
    </message>
    <message>
        <source>Password is changed successfully.</source>
        <translation>パスワードが正常に変更されました。</translation>
    </message>
    <message>
        <source>Failed to set Password.</source>
        <translation>パスワードを設定できませんでした。</translation>
    </message>
    <message>
        <source>Password is removed successfully.</source>
        <translation>パスワードが正常に削除されました。</translation>
    </message>
    <message>
        <source>Failed to remove Password.</source>
        <translation>パスワードを削除できませんでした。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Password already exists.</source>
        <translation>パスワードは既に存在します。</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Display is configured successfully.</source>
        <translation>ディスプレイが正常に構成されました。</translation>
    </message>
    <message>
        <source>Failed to configure Display.</source>
        <translation>ディスプレイを構成できませんでした。</translation>
    </message>
    <message>
        <source>Configuring Display, please wait ...</source>
        <translation>ディスプレイを構成しています。お待ちください...</translation>
    </message>
    <message>
        <source>Failed to connect to Upgrade Service.</source>
        <translation>更新サービスに接続できませんでした。</translation>
    </message>
    <message>
        <source>No permission.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>Sorry, something went wrong.</source>
        <translation>申し訳ありません。問題が発生しました。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Action canceled.</source>
        <translation>操作はキャンセルされました。</translation>
    </message>
    <message>
        <source>Start synchronization.</source>
        <translation>同期を開始します。</translation>
    </message>
    <message>
        <source>Synchronization finished.</source>
        <translation>同期が完了しました。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Waiting for network connection...</source>
        <translation>ネットワーク接続を待っています...</translation>
    </message>
    <message>
        <source>Moderator settings are removed successfully.</source>
        <translation>モデレーター設定が正常に削除されました。</translation>
    </message>
    <message>
        <source>Password doesn&apos;t match.</source>
        <translation>パスワードが一致しません。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>System is busy.</source>
        <translation>システムがビジー状態です。</translation>
    </message>
    <message>
        <source>Open Moderator Settings File</source>
        <translation>モデレーター設定ファイルを開く</translation>
    </message>
    <message>
        <source>ZeloBeam Moderator Credentials (*.zbmc)</source>
        <translation>ZeloBeam モデレーター資格情報 (*.zbmc)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>ファイルの読み込み</translation>
    </message>
    <message>
        <source>Create File</source>
        <translation>ファイルの作成</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>ファイルを開けません：
%1</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>ファイルを作成できません</translation>
    </message>
    <message>
        <source>Save Log file</source>
        <translation>ログ ファイルの保存</translation>
    </message>
    <message>
        <source>*.log</source>
        <translation>*.log</translation>
    </message>
    <message>
        <source>Zelo Auto Configuration File (*.xml)</source>
        <translation>Zelo 自動構成ファイル (*.xml)</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>バイナリ (*.bin)</translation>
    </message>
    <message>
        <source>Login successfully</source>
        <translation>ログインしました</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>ログインに失敗しました</translation>
    </message>
    <message>
        <source>Login timeout, please check the network settings</source>
        <translation>ログインがタイムアウトしました。ネットワーク設定を確認してください</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Password must be between 8-12 characters, and must contain an uppercase letter (A-Z), a lowercase letter (a-z) and a number (0-9).</source>
        <translation>パスワードは 8～12 文字で、英大文字 (A-Z)、英小文字 (a-z)、数字 (0-9) をそれぞれ 1 文字以上含める必要があります。</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>パスワードは空にできません。再試行しますか？</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WiFi MAC アドレス</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN MAC アドレス</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Failed to sync data with the Backend Server</source>
        <translation>バックエンド サーバーとのデータ同期に失敗しました</translation>
    </message>
    <message>
        <source>Change pincode setting is not allowed for online users</source>
        <translation>オンライン ユーザーがいる間は、PIN コード設定を変更できません</translation>
    </message>
    <message>
        <source>Failed to connect to the Backend Server</source>
        <translation>バックエンド サーバーに接続できませんでした</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>認証エラー</translation>
    </message>
    <message>
        <source>You must restart the program to apply these changes.</source>
        <translation>これらの変更を適用するには、プログラムを再起動する必要があります。</translation>
    </message>
    <message>
        <source>Group Name must NOT contains &quot;|&quot; character</source>
        <translation>グループ名に &quot;|&quot; 文字を含めることはできません</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>クリックして編集</translation>
    </message>
    <message>
        <source>User Name can&apos;t be empty</source>
        <translation>ユーザー名は空にできません</translation>
    </message>
    <message>
        <source>IP address is incorrect. Please enter again.</source>
        <translation>IP アドレスが正しくありません。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Invalid access</source>
        <translation>無効なアクセス</translation>
    </message>
    <message>
        <source>You must restart the program and login again</source>
        <translation>プログラムを再起動して、もう一度ログインする必要があります</translation>
    </message>
    <message>
        <source>Data Conflict</source>
        <translation>データの競合</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>デバイスの種類</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>保留中</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>ダウンロード失敗</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>アイドル</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>アップロード中</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>DB サーバーを有効にする</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>%1 Zelo. All rights reserved.</source>
        <translation>%1 Zelo. 無断複写・転載を禁じます。</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Please select at least one day.</source>
        <translation>少なくとも 1 日を選択してください。</translation>
    </message>
    <message>
        <source>Turn-on time should be ahead of turn-off time.</source>
        <translation>オンにする時刻はオフにする時刻より前にしてください。</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>スリープ タイマー</translation>
    </message>
    <message>
        <source>DB Server Access Mode</source>
        <translation>DB サーバー アクセス モード</translation>
    </message>
    <message>
        <source>Someone is connecting to the device. Please try again when nobody is online.</source>
        <translation>デバイスに接続中のユーザーがいます。誰もオンラインでないときに再試行してください。</translation>
    </message>
    <message>
        <source>Sleep Timer has been set up  successfully.</source>
        <translation>スリープ タイマーが正常に設定されました。</translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation>処理中です。</translation>
    </message>
    <message>
        <source>Device is asleep. Please try again after device is awake.</source>
        <translation>デバイスはスリープ中です。デバイスの復帰後に再試行してください。</translation>
    </message>
    <message>
        <source>SSID can&apos;t be empty</source>
        <translation>SSID は空にできません</translation>
    </message>
    <message>
        <source>SSID is too long</source>
        <translation>SSID が長すぎます</translation>
    </message>
    <message>
        <source>Password must have at least %1 characters</source>
        <translation>パスワードは %1 文字以上にする必要があります</translation>
    </message>
    <message>
        <source>Try again?</source>
        <translation>再試行しますか？</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Password is entered incorrectly three times.</source>
        <translation>パスワードの入力を 3 回間違えました。</translation>
    </message>
    <message>
        <source>Configure Protection</source>
        <translation>保護の構成</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>保護を無効にする</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>保護を有効にする</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>ローカルを保持</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Slideshow Configuration</source>
        <translation>スライドショーの構成</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 is sleeping</source>
        <translation>%1 はスリープ中です</translation>
    </message>
    <message>
        <source>%1 is online</source>
        <translation>%1 はオンラインです</translation>
    </message>
    <message>
        <source>%1 is offline</source>
        <translation>%1 はオフラインです</translation>
    </message>
    <message>
        <source>Double click to turn on the display</source>
        <translation>ダブルクリックしてディスプレイをオンにします</translation>
    </message>
    <message>
        <source>Double click to turn off the display</source>
        <translation>ダブルクリックしてディスプレイをオフにします</translation>
    </message>
    <message>
        <source>Do you want to turn on the display for %1?</source>
        <translation>%1 のディスプレイをオンにしますか？</translation>
    </message>
    <message>
        <source>Do you want to turn off the display for %1?</source>
        <translation>%1 のディスプレイをオフにしますか？</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Settings Protection Enabled</source>
        <translation>設定の保護：有効</translation>
    </message>
    <message>
        <source>Settings Protection Disabled</source>
        <translation>設定の保護：無効</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>教育機関向け</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>法人向け</translation>
    </message>
    <message>
        <source>Your software needs to be upgraded to work with this Zelo device.</source>
        <translation>この Zelo デバイスで使用するには、ソフトウェアを更新する必要があります。</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>WiFi の構成</translation>
    </message>
    <message>
        <source>Please turn on WiFi before configuring</source>
        <translation>構成する前に WiFi をオンにしてください</translation>
    </message>
    <message>
        <source>Turn on WiFi</source>
        <translation>WiFi をオンにする</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>WiFi をオフにする</translation>
    </message>
    <message>
        <source>Open Routing Config File</source>
        <translation>ルーティング構成ファイルを開く</translation>
    </message>
    <message>
        <source>Routing Config File is opened succesfully.</source>
        <translation>ルーティング構成ファイルが正常に開かれました。</translation>
    </message>
    <message>
        <source>ZeloBeam Routing Config (*.zbrc)</source>
        <translation>ZeloBeam ルーティング構成 (*.zbrc)</translation>
    </message>
    <message>
        <source>Save Routing Config File</source>
        <translation>ルーティング構成ファイルの保存</translation>
    </message>
    <message>
        <source>Routing status retrieving...</source>
        <translation>ルーティング状態を取得しています...</translation>
    </message>
    <message>
        <source>Routing status retrieve failed.</source>
        <translation>ルーティング状態を取得できませんでした。</translation>
    </message>
    <message>
        <source>Failed to load from device.</source>
        <translation>デバイスから読み込めませんでした。</translation>
    </message>
    <message>
        <source>Failed to restore device default.</source>
        <translation>デバイスの既定値に戻せませんでした。</translation>
    </message>
    <message>
        <source>Upload Failed.</source>
        <translation>アップロードに失敗しました。</translation>
    </message>
    <message>
        <source>Upload Routing Config File</source>
        <translation>ルーティング構成ファイルのアップロード</translation>
    </message>
    <message>
        <source>Group Options Menu</source>
        <translation>グループ オプション メニュー</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>スリープ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>%1 Groups Selected</source>
        <translation>%1 個のグループを選択済み</translation>
    </message>
    <message>
        <source>Double Click to Edit.</source>
        <translation>ダブルクリックして編集します。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>すべての非表示を解除</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>サポートされていません</translation>
    </message>
    <message>
        <source>Discard Duplicate Devices</source>
        <translation>重複デバイスを破棄</translation>
    </message>
    <message>
        <source>No duplicate device found</source>
        <translation>重複デバイスは見つかりません</translation>
    </message>
    <message>
        <source>%1 duplicate device(s) found</source>
        <translation>%1 台の重複デバイスが見つかりました</translation>
    </message>
    <message>
        <source>Push Firmware</source>
        <translation>ファームウェアの配信</translation>
    </message>
    <message>
        <source>Keeping the temporary files will eliminate the need to extract this firmware package again. Do you want to keep them?</source>
        <translation>一時ファイルを保持すると、このファームウェア パッケージを再度展開する必要がなくなります。保持しますか？</translation>
    </message>
    <message>
        <source>Are you sure to cancel the firmware update?
Cancellation will not affect any in-progress updates.</source>
        <translation>ファームウェアの更新をキャンセルしてもよろしいですか？
キャンセルしても、進行中の更新には影響しません。</translation>
    </message>
    <message>
        <source>Zelo Upgrade Package (*.zpkg)</source>
        <translation>Zelo 更新パッケージ (*.zpkg)</translation>
    </message>
    <message>
        <source>Exceeded maximum 1000 quantity of updating devices, please try again.</source>
        <translation>更新対象デバイスの上限 1000 台を超えています。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The selected file is an invalid firmware package. Please select again.</source>
        <translation>選択したファイルは無効なファームウェア パッケージです。もう一度選択してください。</translation>
    </message>
    <message>
        <source>Updating %1 device(s) to version %2</source>
        <translation>%1 台のデバイスをバージョン %2 に更新しています</translation>
    </message>
    <message>
        <source>%1 device(s) are updated successfully.</source>
        <translation>%1 台のデバイスが正常に更新されました。</translation>
    </message>
    <message>
        <source>Verifying the firmware package.</source>
        <translation>ファームウェア パッケージを検証しています。</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>ファームウェアを更新しています...</translation>
    </message>
    <message>
        <source>Firmware update completed successfully.</source>
        <translation>ファームウェアの更新が正常に完了しました。</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>ファームウェアの更新に失敗しました。</translation>
    </message>
    <message>
        <source>The firmware package is incompatible with the device.</source>
        <translation>ファームウェア パッケージはこのデバイスと互換性がありません。</translation>
    </message>
    <message>
        <source>Failed to connect to device.</source>
        <translation>デバイスに接続できませんでした。</translation>
    </message>
    <message>
        <source>The firmware package is corrupted or invalid.</source>
        <translation>ファームウェア パッケージが破損しているか無効です。</translation>
    </message>
    <message>
        <source>Failed to start firmware update.</source>
        <translation>ファームウェアの更新を開始できませんでした。</translation>
    </message>
    <message>
        <source>Failed to cancel firmware update.</source>
        <translation>ファームウェアの更新をキャンセルできませんでした。</translation>
    </message>
    <message>
        <source>Failed to complete firmware update.</source>
        <translation>ファームウェアの更新を完了できませんでした。</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新済み</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>残り</translation>
    </message>
    <message>
        <source>Failed to write to your computer storage.</source>
        <translation>コンピューターのストレージに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>ディスク容量が不足しています。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Does your device have Settings Lock Enabled?</source>
        <translation>デバイスで設定ロックが有効になっていますか？</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>ハブ</translation>
    </message>
    <message>
        <source>Hub List</source>
        <translation>ハブ一覧</translation>
    </message>
    <message>
        <source>ZP Live Session</source>
        <translation>ZP Live セッション</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>セッションの開始</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>セッションの停止</translation>
    </message>
    <message>
        <source>Please select a source to start ZP Live Session</source>
        <translation>ZP Live セッションを開始するソースを選択してください</translation>
    </message>
    <message>
        <source>Data on Fleet Console and the devices indicates conflicting Hub configuration.</source>
        <translation>Fleet Console とデバイスのデータで、ハブ構成が競合しています。</translation>
    </message>
    <message>
        <source>Failed to start Session</source>
        <translation>セッションを開始できませんでした</translation>
    </message>
    <message>
        <source>Failed to stop Session</source>
        <translation>セッションを停止できませんでした</translation>
    </message>
    <message>
        <source>Failed to update Hub</source>
        <translation>ハブを更新できませんでした</translation>
    </message>
    <message>
        <source>Double click to set Moderator</source>
        <translation>ダブルクリックしてモデレーターを設定</translation>
    </message>
    <message>
        <source>Double click to set source of ZP Live Session</source>
        <translation>ダブルクリックして ZP Live セッションのソースを設定</translation>
    </message>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>重複レコードの統合</translation>
    </message>
    <message>
        <source>%1 duplicated record(s) are found, Do you want to merge them?</source>
        <translation>重複レコードが %1 件見つかりました。統合しますか？</translation>
    </message>
    <message>
        <source>No duplicated record(s) are found.</source>
        <translation>重複レコードは見つかりません。</translation>
    </message>
    <message>
        <source>Duplicated record(s) are merged successfully.</source>
        <translation>重複レコードが正常に統合されました。</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>統合</translation>
    </message>
    <message>
        <source>Invalid Organization ID</source>
        <translation>無効な組織 ID</translation>
    </message>
    <message>
        <source>Password must be between 4 to 12 characters, and contain letters, numbers or symbols.</source>
        <translation>パスワードは 4～12 文字で、英字、数字、記号を使用できます。</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェア バージョン</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>オンライン ユーザー</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>Device is added successfully</source>
        <translation>デバイスが正常に追加されました</translation>
    </message>
    <message>
        <source>Device is replaced successfully</source>
        <translation>デバイスが正常に置換されました</translation>
    </message>
    <message>
        <source>Not enough space in device storage</source>
        <translation>デバイスのストレージ容量が不足しています</translation>
    </message>
    <message>
        <source>Failed to add device</source>
        <translation>デバイスを追加できませんでした</translation>
    </message>
    <message>
        <source>Failed to replace device</source>
        <translation>デバイスを置換できませんでした</translation>
    </message>
    <message>
        <source>In-use : %1 User(s)</source>
        <translation>使用中：%1 ユーザー</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>Please use ZeloSign Cloud to manage signage features of this device.</source>
        <translation>このデバイスのサイネージ機能を管理するには、ZeloSign Cloud を使用してください。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>変更しない</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Firmware update is in progress. Please wait for its completion.</source>
        <translation>ファームウェアを更新中です。完了するまでお待ちください。</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>ZeloBeam の再起動</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>毎日の自動再起動</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Failed to load file</source>
        <translation>ファイルを読み込めませんでした</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>ファイルが正常に保存されました。</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>ファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Zelo Fleet Console Device List (*.xml)</source>
        <translation>Zelo Fleet Console デバイス リスト (*.xml)</translation>
    </message>
    <message>
        <source>Import Device List</source>
        <translation>デバイス リストのインポート</translation>
    </message>
    <message>
        <source>Export Device List</source>
        <translation>デバイス リストのエクスポート</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>%1 device(s) are imported successfully.</source>
        <translation>%1 台のデバイスが正常にインポートされました。</translation>
    </message>
    <message>
        <source>%1 device(s) are skipped due to duplications.</source>
        <translation>%1 台のデバイスが重複のためスキップされました。</translation>
    </message>
    <message>
        <source>Failed to import existing devices.</source>
        <translation>既存のデバイスをインポートできませんでした。</translation>
    </message>
    <message>
        <source>Failed to import due to errors in the device file.</source>
        <translation>デバイス ファイルにエラーがあるため、インポートできませんでした。</translation>
    </message>
    <message>
        <source>%1 device(s) are exported successfully.</source>
        <translation>%1 台のデバイスが正常にエクスポートされました。</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>ブルーライト カット</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>ホーム画面の構成</translation>
    </message>
    <message>
        <source>Configure Background</source>
        <translation>背景の構成</translation>
    </message>
    <message>
        <source>Home Screen Configuration</source>
        <translation>ホーム画面の構成</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Background images: upload in progress</source>
        <translation>背景画像：アップロード中</translation>
    </message>
    <message>
        <source>Wound you like to cancel the upload?</source>
        <translation>アップロードをキャンセルしますか？</translation>
    </message>
    <message>
        <source>If you want to apply another settings, please wait util the current upload is done.</source>
        <translation>別の設定を適用する場合は、現在のアップロードが完了するまでお待ちください。</translation>
    </message>
    <message>
        <source>Wound you like to cancel current upload and make a new settings?</source>
        <translation>現在のアップロードをキャンセルして、新しく設定しますか？</translation>
    </message>
    <message>
        <source>Please enter password to get more Signage information</source>
        <translation>サイネージの詳細情報を表示するにはパスワードを入力してください</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>詳細...</translation>
    </message>
    <message>
        <source>Device is offline.</source>
        <translation>デバイスはオフラインです。</translation>
    </message>
    <message>
        <source>The Device is locked</source>
        <translation>デバイスはロックされています</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Recommanded dimensions: %1</source>
        <translation>推奨サイズ：%1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Please make sure RS232 cable is installed properly between the OPS module and the LCD panel.</source>
        <translation>OPS モジュールと LCD パネルの間に RS232 ケーブルが正しく接続されていることを確認してください。</translation>
    </message>
    <message>
        <source>RFID Login</source>
        <translation>RFID ログイン</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>RFID ログインの設定</translation>
    </message>
    <message>
        <source>Duplicate tag ID.</source>
        <translation>タグ ID が重複しています。</translation>
    </message>
    <message>
        <source>Plug in your RFID reader. If you have installed before please replug in again.</source>
        <translation>RFID リーダーを接続してください。以前に接続したことがある場合は、いったん抜いてから再度接続してください。</translation>
    </message>
    <message>
        <source>Detecting the RFID reader ...</source>
        <translation>RFID リーダーを検出しています...</translation>
    </message>
    <message>
        <source>Following device will be submitted</source>
        <translation>次のデバイスが送信されます</translation>
    </message>
    <message>
        <source>The following device already existed</source>
        <translation>次のデバイスは既に存在します</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>ダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>読み込み...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>%1 record(s) are imported successfully.</source>
        <translation>%1 件のレコードが正常にインポートされました。</translation>
    </message>
    <message>
        <source>%1 record(s) are skipped due to duplications.</source>
        <translation>%1 件のレコードが重複のためスキップされました。</translation>
    </message>
    <message>
        <source>No available records found.</source>
        <translation>使用可能なレコードが見つかりません。</translation>
    </message>
    <message>
        <source>This would replace all current lists and be unable to recover. Are you sure to continue?</source>
        <translation>現在のリストがすべて置き換えられ、元に戻すことはできません。続行してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure to remove all current RFID login list?</source>
        <translation>現在の RFID ログイン リストをすべて削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure to clear all RFID data and reader(s) from all devices?</source>
        <translation>すべてのデバイスから RFID データとリーダーをすべてクリアしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Please add the RFID reader.</source>
        <translation>RFID リーダーを追加してください。</translation>
    </message>
    <message>
        <source>Update to device</source>
        <translation>デバイスへ更新</translation>
    </message>
    <message>
        <source>Failed to export the RFID login list.</source>
        <translation>RFID ログイン リストをエクスポートできませんでした。</translation>
    </message>
    <message>
        <source>Failed to remove the RFID login list.</source>
        <translation>RFID ログイン リストを削除できませんでした。</translation>
    </message>
    <message>
        <source>Failed to clear device(s).</source>
        <translation>デバイスをクリアできませんでした。</translation>
    </message>
    <message>
        <source>Failed to update device(s).</source>
        <translation>デバイスを更新できませんでした。</translation>
    </message>
    <message>
        <source>The RFID tag ID can not be empty.</source>
        <translation>RFID タグ ID は空にできません。</translation>
    </message>
    <message>
        <source>The above list is allowed to lock or unlock screen with the RFID Reader.</source>
        <translation>上記のリストに登録されたタグで、RFID リーダーを使って画面をロックまたはロック解除できます。</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>アナウンス</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名前は空にできません。</translation>
    </message>
    <message>
        <source>Message cannot be empty.</source>
        <translation>メッセージは空にできません。</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>名前は既に存在します。</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>ルーム名</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>パスワードなし</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>画面ロック</translation>
    </message>
    <message>
        <source>Room name can not be empty.</source>
        <translation>ルーム名は空にできません。</translation>
    </message>
    <message>
        <source>Device Name field is empty.</source>
        <translation>デバイス名が入力されていません。</translation>
    </message>
    <message>
        <source>IP Address already exists.</source>
        <translation>IP アドレスは既に存在します。</translation>
    </message>
    <message>
        <source>Configure Screen Lock</source>
        <translation>画面ロックの構成</translation>
    </message>
    <message>
        <source>Applying sleep timer settings may turn off autoplay, do you want to continue?</source>
        <translation>スリープ タイマーの設定を適用すると、自動再生がオフになる場合があります。続行しますか？</translation>
    </message>
    <message>
        <source>Applying autoplay settings may turn off the sleep timer feature, do you want to continue?</source>
        <translation>自動再生の設定を適用すると、スリープ タイマー機能がオフになる場合があります。続行しますか？</translation>
    </message>
</context>
<context>
    <name>ModeratorCredentialsUI</name>
    <message>
        <source>Load ...</source>
        <translation>読み込み...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>デバイスから読み込み</translation>
    </message>
    <message>
        <source>Remove (Device Side)</source>
        <translation>削除 (デバイス側)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>RFID Login List</source>
        <translation>RFID ログイン リスト</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>This device does not support RFID login lists.</source>
        <translation>このデバイスは RFID ログイン リストをサポートしていません。</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ベンダー ID</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>製品 ID</translation>
    </message>
    <message>
        <source>Tag ID</source>
        <translation>タグ ID</translation>
    </message>
    <message>
        <source>Moderator Credentials</source>
        <translation>モデレーター資格情報</translation>
    </message>
    <message>
        <source>%1 saved line(s) could not be read; the old lists are kept as .bak files.</source>
        <translation>保存された %1 行を読み込めませんでした。古いリストは .bak ファイルとして保持されています。</translation>
    </message>
    <message>
        <source>Save Moderator Settings</source>
        <translation>モデレーター設定の保存</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>ファイルの書き込み</translation>
    </message>
    <message>
        <source>Moderator settings are saved successfully.</source>
        <translation>モデレーター設定が正常に保存されました。</translation>
    </message>
    <message>
        <source>%1 line(s) could not be read.</source>
        <translation>%1 行を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Moderator settings are opened successfully.</source>
        <translation>モデレーター設定が正常に開かれました。</translation>
    </message>
    <message>
        <source>Commas and line breaks cannot be stored in the list.</source>
        <translation>リストにはコンマと改行を保存できません。</translation>
    </message>
    <message>
        <source>Password should have 4 ~ 24 characters or digits.</source>
        <translation>パスワードは 4～24 文字の英数字で入力してください。</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>Not sent to: %1</source>
        <translation>送信されなかったデバイス：%1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System Preferences</source>
        <translation>システム環境設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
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
        <translation>ポート番号：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset to Default Value.</source>
        <translation>既定値にリセットします。</translation>
    </message>
    <message>
        <source>Auto IP Correction by Device Discovery</source>
        <translation>デバイス検出による IP の自動修正</translation>
    </message>
    <message>
        <source>DB Server</source>
        <translation>DB サーバー</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>DB サーバーを有効にする</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>(Default port : 8080)</source>
        <translation>(既定のポート：8080)</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>現在のユーザーとしてログイン</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>RESTfulReq</name>
    <message>
        <source>The value of %1 cannot contain the character &quot;&amp;&quot;.</source>
        <translation>%1 の値に文字 &quot;&amp;&quot; を含めることはできません。</translation>
    </message>
</context>
<context>
    <name>ReportingDevicesDialog</name>
    <message>
        <source>WiFi Client mode</source>
        <translation>Wi-Fi クライアント モード</translation>
    </message>
    <message>
        <source>HotSpot</source>
        <translation>ホットスポット</translation>
    </message>
    <message>
        <source>WiFi Off</source>
        <translation>Wi-Fi オフ</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Searching for Zelo devices that report to this computer...</source>
        <translation>このコンピューターにレポートしている Zelo デバイスを検索しています...</translation>
    </message>
    <message>
        <source>Note:&quot;Reporting Service&quot; on Zelo devices should be enabled properly.</source>
        <translation>注：Zelo デバイスの &quot;レポート サービス&quot; を正しく有効にする必要があります。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>リフレッシュ</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>エクスポート...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WiFi MAC アドレス</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN MAC アドレス</translation>
    </message>
    <message>
        <source>WIFI Mode</source>
        <translation>WiFi モード</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI IP Address</source>
        <translation>WiFi IP アドレス</translation>
    </message>
    <message>
        <source>LAN IP Address</source>
        <translation>LAN IP アドレス</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>追加済み</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>ファイル &quot;%1&quot; に書き込めません。</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>名前を付けて保存...</translation>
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
        <translation>毎日の自動再起動</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Reboot daily at</source>
        <translation>毎日の再起動時刻</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>RfidCredentialsActionsMenu</name>
    <message>
        <source>Import from ...</source>
        <translation>インポート元...</translation>
    </message>
    <message>
        <source>Load from device</source>
        <translation>デバイスから読み込み</translation>
    </message>
    <message>
        <source>Export to ...</source>
        <translation>エクスポート先...</translation>
    </message>
    <message>
        <source>Remove login list</source>
        <translation>ログイン リストの削除</translation>
    </message>
    <message>
        <source>Clear device</source>
        <translation>デバイスのクリア</translation>
    </message>
</context>
<context>
    <name>RfidReaderActionsButton</name>
    <message>
        <source>RFID Readers </source>
        <translation>RFID リーダー </translation>
    </message>
    <message>
        <source>New RFID Reader</source>
        <translation>新しい RFID リーダー</translation>
    </message>
</context>
<context>
    <name>RoutingTableConfig</name>
    <message>
        <source>Network Routing</source>
        <translation>ネットワーク ルーティング</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>読み込み...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>デバイスから読み込み</translation>
    </message>
    <message>
        <source>Restore Device Default</source>
        <translation>デバイスの既定値に戻す</translation>
    </message>
    <message>
        <source>Remove Rules</source>
        <translation>ルールの削除</translation>
    </message>
    <message>
        <source>Add Rules</source>
        <translation>ルールの追加</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>宛先</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>ネットマスク</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェイス</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>System Console Output</source>
        <translation>システム コンソール出力</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>リフレッシュ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>ファイルの書き込み</translation>
    </message>
    <message>
        <source>Routing Config File is saved successfully.</source>
        <translation>ルーティング構成ファイルが正常に保存されました。</translation>
    </message>
</context>
<context>
    <name>SetPassword</name>
    <message>
        <source>Set Password</source>
        <translation>パスワードの設定</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>古いパスワード</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SetSettingsProtection</name>
    <message>
        <source>Settings Protection</source>
        <translation>設定の保護</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>保護を無効にする</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>保護を有効にする</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ホーム画面の構成</translation>
    </message>
    <message>
        <source>Show Global Status</source>
        <translation>全体の状態を表示</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>すべてのデバイス</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Unassigned Device</source>
        <translation>未割り当てのデバイス</translation>
    </message>
    <message>
        <source>Group List</source>
        <translation>グループ一覧</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴のクリア</translation>
    </message>
    <message>
        <source>Shown in full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Preload</source>
        <translation>プリロード</translation>
    </message>
    <message>
        <source>Video 1: Product Introduction</source>
        <translation>ビデオ 1：製品紹介</translation>
    </message>
    <message>
        <source>Video 2: Setup Guide</source>
        <translation>ビデオ 2：セットアップ ガイド</translation>
    </message>
    <message>
        <source>Picture 1: Overview</source>
        <translation>画像 1：概要</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>表示時間：</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Picture 2: First time using ZeloARC </source>
        <translation>画像 2：ZeloARC の初回使用 </translation>
    </message>
    <message>
        <source>Picture 3: Joining the meeting</source>
        <translation>画像 3：会議への参加</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>ユーザー定義</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>ビデオ ストリーム</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Name / URL</source>
        <translation>名前 / URL</translation>
    </message>
    <message>
        <source> Duration </source>
        <translation> 表示時間 </translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</source>
        <translation>サポートされているファイル形式 (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Couldn&apos;t open index.xml</source>
        <translation>index.xml を開けませんでした</translation>
    </message>
    <message>
        <source>Copying File</source>
        <translation>ファイルのコピー中</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>デバイスの種類</translation>
    </message>
    <message>
        <source>File Transfer Progress</source>
        <translation>ファイル転送の進行状況</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>合計：</translation>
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
        <translation>キャンセル：</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>デバイス名</translation>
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
        <translation>追加</translation>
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
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Device Discovery</source>
        <translation>デバイスの検出</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>アナウンス</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>VerInfo</source>
        <translation>VerInfo</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>新しいバージョン</translation>
    </message>
    <message>
        <source>There&apos;s a new version of this app available.</source>
        <translation>このアプリの新しいバージョンがあります。</translation>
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
        <translation>ZeloDesk の新しいバージョンがあります：</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>is downloaded.</source>
        <translation>ダウンロードされました。</translation>
    </message>
    <message>
        <source>Click on Install to install this new software.</source>
        <translation>[インストール] をクリックして、新しいソフトウェアをインストールしてください。</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Installation will stop your current ZDK. Do you want to continue?</source>
        <translation>インストールすると、現在の ZDK が停止します。続行しますか？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the software upgrade?</source>
        <translation>ソフトウェアの更新を中止してもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>UploadConfigConfirm</name>
    <message>
        <source>Forget Password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message>
        <source>Please contact the manufacturer for a password reset file (ZeloPasswordReset.bin).</source>
        <translation>パスワード リセット ファイル (ZeloPasswordReset.bin) については、製造元にお問い合わせください。</translation>
    </message>
    <message>
        <source>Click the Reset button below to upload the ZeloPasswordReset.bin file to reset the password.</source>
        <translation>パスワードをリセットするには、下の [リセット] ボタンをクリックして ZeloPasswordReset.bin ファイルをアップロードしてください。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>ドメイン</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>デバイス マネージャー</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>DB Server data access</source>
        <translation>DB サーバー データ アクセス</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>パスワードの設定</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>排他</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>共有</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToIndependentUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>WiFi の構成</translation>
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
        <translation>WiFi ホットスポットを有効にする</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャネル</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>LAN-WiFi ホットスポット ルーティングを有効にする</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>WiFi に接続</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>WiFi の構成</translation>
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
        <translation>Miracast モード</translation>
    </message>
    <message>
        <source>Enable WiFi Hotspot</source>
        <translation>WiFi ホットスポットを有効にする</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャネル</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>LAN-WiFi ホットスポット ルーティングを有効にする</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>WiFi に接続</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Use Hotspot if connection fails</source>
        <translation>接続に失敗した場合はホットスポットを使用する</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>WiFi をオフにする</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Do you want to exit this program?
</source>
        <translation>このプログラムを終了しますか？
</translation>
    </message>
</context>
<context>
    <name>ZpAlertConfigDialog</name>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>フォント サイズ</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>表示時間</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation>右から左</translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation>左から右</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>0/512</source>
        <translation>0/512</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ZpAlertUI</name>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>リフレッシュ</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>ルーム名</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Some saved announcements could not be read. Saving keeps a copy of the file.</source>
        <translation>保存されたアナウンスの一部を読み込めませんでした。保存時にファイルのコピーが保持されます。</translation>
    </message>
</context>
<context>
    <name>ZpLiveHubDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>リフレッシュ</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>セッションの開始</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>セッションの停止</translation>
    </message>
    <message>
        <source>Master Unit</source>
        <translation>マスター ユニット</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>ミラーリング</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>ルーム名</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>ZpLiveStartSelection</name>
    <message>
        <source>ZP Live Mirroring</source>
        <translation>ZP Live ミラーリング</translation>
    </message>
</context>
<context>
    <name>__ModeratorCredentialsUI::_RfidReaderActionsWidget</name>
    <message>
        <source>New RFID Reader</source>
        <translation>新しい RFID リーダー</translation>
    </message>
</context>
<context>
    <name>__MyTableWidget::_ColumnViewHandler</name>
    <message>
        <source>List View</source>
        <translation>リスト表示</translation>
    </message>
</context>
<context>
    <name>audioconfig</name>
    <message>
        <source>Audio Output</source>
        <translation>オーディオ出力</translation>
    </message>
    <message>
        <source>Auto Detection</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>USB Speaker</source>
        <translation>USB スピーカー</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Panel Speaker</source>
        <translation>パネル スピーカー</translation>
    </message>
    <message>
        <source>Bluetooth Speaker</source>
        <translation>Bluetooth スピーカー</translation>
    </message>
    <message>
        <source>Line out</source>
        <translation>ライン出力</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>オーディオ サンプル レート</translation>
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
        <translation>スリープ タイマー</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>毎</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>オン：</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>オフ：</translation>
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
        <translation>構成</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>ルーム名</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>イーサネット</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>会議 ID</translation>
    </message>
    <message>
        <source>OWNCONF</source>
        <translation>OWNCONF</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR コード</translation>
    </message>
    <message>
        <source>Native Mirroring Info</source>
        <translation>ネイティブ ミラーリング情報</translation>
    </message>
    <message>
        <source>Signage Info</source>
        <translation>サイネージ情報</translation>
    </message>
    <message>
        <source>How-to Present</source>
        <translation>プレゼンテーション方法</translation>
    </message>
    <message>
        <source>Kickstick Dongle</source>
        <translation>Kickstick ドングル</translation>
    </message>
    <message>
        <source>ZeloBeam App</source>
        <translation>ZeloBeam アプリ</translation>
    </message>
    <message>
        <source>Using web browser</source>
        <translation>Web ブラウザーを使用</translation>
    </message>
    <message>
        <source>Native mirroring</source>
        <translation>ネイティブ ミラーリング</translation>
    </message>
    <message>
        <source>OWNCONF Info</source>
        <translation>OWNCONF 情報</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>ユーザー定義</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>表示時間：</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>日</translation>
    </message>
    <message>
        <source>(Recommanded Size: 3840x2160 pixels)</source>
        <translation>(推奨サイズ：3840x2160 ピクセル)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>homescreenconfig::homescreenconfig</name>
    <message>
        <source>Open Files</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>サポートされているファイル形式 (*.png *.jpg *.jpeg *.bmp)</translation>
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
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>login</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>現在のユーザーとしてログイン</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The user name or the password is wrong</source>
        <translation>ユーザー名またはパスワードが正しくありません</translation>
    </message>
    <message>
        <source>The account is locked</source>
        <translation>アカウントはロックされています</translation>
    </message>
</context>
</TS>
