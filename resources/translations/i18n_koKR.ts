<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>This software enables  you to manage ZeloBeam products over the network.</source>
        <translation>이 소프트웨어를 사용하면 네트워크를 통해 ZeloBeam 제품을 관리할 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
</context>
<context>
    <name>CUpgrade</name>
    <message>
        <source>The installer could not be saved.</source>
        <translation>설치 프로그램을 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CUpgradeController</name>
    <message>
        <source>You need to be an administrator of this computer to upgrade ZeloDesk software.</source>
        <translation>ZeloDesk 소프트웨어를 업데이트하려면 이 컴퓨터의 관리자여야 합니다.</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Firmware is up to date.</source>
        <translation>펌웨어가 최신 상태입니다.</translation>
    </message>
    <message>
        <source>Password should have 3~12 characters or digits.</source>
        <translation>비밀번호는 3~12자의 문자 또는 숫자여야 합니다.</translation>
    </message>
    <message>
        <source>Server Not Found.</source>
        <translation>서버를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Unknown Reasons.</source>
        <translation>알 수 없는 이유입니다.</translation>
    </message>
    <message>
        <source>No Settings Password.</source>
        <translation>설정 비밀번호가 없습니다.</translation>
    </message>
    <message>
        <source>Reboot is needed.</source>
        <translation>재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>Hotspot mode is disabled when LAN is in use.</source>
        <translation>LAN을 사용하는 동안에는 핫스팟 모드가 비활성화됩니다.</translation>
    </message>
    <message>
        <source>Start.</source>
        <translation>시작.</translation>
    </message>
    <message>
        <source>No Internet access.</source>
        <translation>인터넷에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Upgrade is available.</source>
        <translation>업데이트를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Upgrade is unavailable.</source>
        <translation>사용할 수 있는 업데이트가 없습니다.</translation>
    </message>
    <message>
        <source>Download is in progress.</source>
        <translation>다운로드 중입니다.</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Software Update Failed.</source>
        <translation>소프트웨어 업데이트에 실패했습니다.</translation>
    </message>
    <message>
        <source>Install.</source>
        <translation>설치.</translation>
    </message>
    <message>
        <source>Reboot.</source>
        <translation>재부팅.</translation>
    </message>
    <message>
        <source>Clear.</source>
        <translation>지우기.</translation>
    </message>
    <message>
        <source>Your software is up-to-date.</source>
        <translation>소프트웨어가 최신 상태입니다.</translation>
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
        <translation>모든 장치</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>할당되지 않은 장치</translation>
    </message>
    <message>
        <source>Group List: </source>
        <translation>그룹 목록: </translation>
    </message>
    <message>
        <source>Multi Selection</source>
        <translation>다중 선택</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>보기 편집</translation>
    </message>
    <message>
        <source>Group List:</source>
        <translation>그룹 목록:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Hub List: </source>
        <translation>허브 목록: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>%1

The file is kept as it is. The next change saves a new device database and moves this file aside as:
%2</source>
        <translation>%1

파일은 그대로 유지됩니다. 다음 변경 시 새 장치 데이터베이스가 저장되고 이 파일은 다음 이름으로 옮겨집니다:
%2</translation>
    </message>
</context>
<context>
    <name>DeviceDiscoveryMenuButton</name>
    <message>
        <source>Discover Devices</source>
        <translation>장치 검색</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>구성 파일 생성</translation>
    </message>
</context>
<context>
    <name>DeviceListActionsMenu</name>
    <message>
        <source>Hide/Show Columns</source>
        <translation>열 숨기기/표시</translation>
    </message>
</context>
<context>
    <name>DeviceListUI</name>
    <message>
        <source>Device Manager</source>
        <translation>장치 관리자</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
</context>
<context>
    <name>DeviceMenuButton</name>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Auto Discover</source>
        <translation>자동 검색</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>구성 파일 생성</translation>
    </message>
</context>
<context>
    <name>DeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>장치 설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>회의실 이름</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>에디션</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>진행자 설정</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>앱 버전</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>온라인 업데이트</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>빌드 버전</translation>
    </message>
    <message>
        <source>Software Edition</source>
        <translation>소프트웨어 에디션</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>온라인 사용자</translation>
    </message>
    <message>
        <source>Terminate Session</source>
        <translation>세션 종료</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi and Bluetooth Features</source>
        <translation>Wi-Fi 및 Bluetooth 기능 활성화</translation>
    </message>
    <message>
        <source>WiFi Mode</source>
        <translation>WiFi 모드</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>WiFi 구성</translation>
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
        <translation>네트워크 라우팅</translation>
    </message>
    <message>
        <source>Wi-Fi SSID</source>
        <translation>Wi-Fi SSID</translation>
    </message>
    <message>
        <source>Hotspot SSID</source>
        <translation>핫스팟 SSID</translation>
    </message>
    <message>
        <source>Hotspot IP</source>
        <translation>핫스팟 IP</translation>
    </message>
    <message>
        <source>LAN IP</source>
        <translation>LAN IP</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WiFi MAC 주소</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN MAC 주소</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>절전 타이머</translation>
    </message>
    <message>
        <source>Do not enter sleep mode</source>
        <translation>절전 모드로 전환 안 함</translation>
    </message>
    <message>
        <source>Enter sleep mode after idle-timeout</source>
        <translation>유휴 시간 초과 후 절전 모드로 전환</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>항상 켜기</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>블루라이트 필터</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Home Screen</source>
        <translation>홈 화면</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Settings Protection</source>
        <translation>설정 보호</translation>
    </message>
    <message>
        <source>Set ...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Forget Password?</source>
        <translation>비밀번호를 잊으셨습니까?</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>화면 잠금</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>비밀번호 설정</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>화면 전송 구성</translation>
    </message>
    <message>
        <source>Enable Presentation</source>
        <translation>프레젠테이션 활성화</translation>
    </message>
    <message>
        <source>Disable Presentation</source>
        <translation>프레젠테이션 비활성화</translation>
    </message>
    <message>
        <source>Enable Google Cast</source>
        <translation>Google Cast 활성화</translation>
    </message>
    <message>
        <source>Enable AirPlay</source>
        <translation>AirPlay 활성화</translation>
    </message>
    <message>
        <source>Enable AirPlay Code</source>
        <translation>AirPlay 코드 활성화</translation>
    </message>
    <message>
        <source>Enable Miracast</source>
        <translation>Miracast 활성화</translation>
    </message>
    <message>
        <source>Enable Miracast PIN</source>
        <translation>Miracast PIN 활성화</translation>
    </message>
    <message>
        <source>PIN Required</source>
        <translation>PIN 필요</translation>
    </message>
    <message>
        <source>Require Agreement to Present</source>
        <translation>프레젠테이션 시 동의 필요</translation>
    </message>
    <message>
        <source>Enable Network Stablility Monitor</source>
        <translation>네트워크 안정성 모니터 활성화</translation>
    </message>
    <message>
        <source>Cast Screen Method</source>
        <translation>화면 전송 방식</translation>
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
        <translation>자동 재생</translation>
    </message>
    <message>
        <source>Signage Setup</source>
        <translation>사이니지 설정</translation>
    </message>
    <message>
        <source>Enable Signage</source>
        <translation>사이니지 활성화</translation>
    </message>
    <message>
        <source>Disable Signage</source>
        <translation>사이니지 비활성화</translation>
    </message>
    <message>
        <source>Auto-Play Setup</source>
        <translation>자동 재생 설정</translation>
    </message>
    <message>
        <source>Audo-start signage after idle-timeout</source>
        <translation>유휴 시간 초과 후 사이니지 자동 시작</translation>
    </message>
    <message>
        <source>Audo-start playlist</source>
        <translation>재생 목록 자동 시작</translation>
    </message>
    <message>
        <source>Show connection info during signage playback</source>
        <translation>사이니지 재생 중 연결 정보 표시</translation>
    </message>
    <message>
        <source>Auto-play from external storage upon it&apos;s insertion</source>
        <translation>외부 저장소 삽입 시 자동 재생</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Initial user will be connected as</source>
        <translation>최초 사용자의 연결 방식</translation>
    </message>
    <message>
        <source>The moderator</source>
        <translation>진행자</translation>
    </message>
    <message>
        <source>A normal user</source>
        <translation>일반 사용자</translation>
    </message>
    <message>
        <source>Proper moderator credentials are needed to be connected as the moderator.</source>
        <translation>진행자로 연결하려면 올바른 진행자 자격 증명이 필요합니다.</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Auto Config</source>
        <translation>자동 구성</translation>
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
        <translation>언어</translation>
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
        <translation>표준 시간대</translation>
    </message>
    <message>
        <source>Enable HDMI-CEC</source>
        <translation>HDMI-CEC 활성화</translation>
    </message>
    <message>
        <source>Enable Log Download</source>
        <translation>로그 다운로드 활성화</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Enable App Store</source>
        <translation>App Store 활성화</translation>
    </message>
    <message>
        <source>Enable Home-Screen Settings</source>
        <translation>홈 화면 설정 활성화</translation>
    </message>
    <message>
        <source>NTP Setting</source>
        <translation>NTP 설정</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>시스템 시간</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>NTP 서버</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Log Download</source>
        <translation>로그 다운로드</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>장치 다시 시작</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>ZeloBeam 다시 시작</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>지금 재부팅</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>매일 자동 재부팅</translation>
    </message>
    <message>
        <source>Configure Device</source>
        <translation>장치 구성</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>구성 파일 업로드</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>홈 화면 구성</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>RFID 로그인 설정</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Signage</source>
        <translation>사이니지</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>PIN Code settings</source>
        <translation>PIN 코드 설정</translation>
    </message>
    <message>
        <source>Secure Connection</source>
        <translation>보안 연결</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully, </source>
        <translation>구성 파일이 업로드되었으니, </translation>
    </message>
    <message>
        <source>please wait ...</source>
        <translation>잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully, </source>
        <translation>비밀번호 재설정 파일이 업로드되었으니, </translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>파일 형식이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>마지막 재생</translation>
    </message>
    <message>
        <source>Not Selected</source>
        <translation>선택 안 됨</translation>
    </message>
</context>
<context>
    <name>DeviceTableBase</name>
    <message>
        <source>Double Click to Edit.</source>
        <translation>두 번 클릭하여 편집합니다.</translation>
    </message>
    <message>
        <source>Drag Item to left side to change Group.</source>
        <translation>그룹을 변경하려면 항목을 왼쪽으로 끌어 놓으십시오.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>DeviceTypeSelectDialog</name>
    <message>
        <source>Home Screen Config</source>
        <translation>홈 화면 구성</translation>
    </message>
    <message>
        <source>Multiple device types have been detected. Please specify one device type.</source>
        <translation>여러 장치 유형이 감지되었습니다. 장치 유형을 하나 지정하십시오.</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>장치 유형</translation>
    </message>
</context>
<context>
    <name>DeviceUI</name>
    <message>
        <source>Add New Device</source>
        <translation>새 장치 추가</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>회의실 이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>확인 중...</translation>
    </message>
    <message>
        <source>Duplicate Device</source>
        <translation>중복 장치</translation>
    </message>
    <message>
        <source>The device has been added before as below:</source>
        <translation>이 장치는 이미 다음과 같이 추가되어 있습니다:</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Add another one&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+다른 장치 추가&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>허브</translation>
    </message>
    <message>
        <source>Create New Device</source>
        <translation>새 장치 만들기</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>장치 편집</translation>
    </message>
    <message>
        <source>Duplicate Device Found</source>
        <translation>중복 장치 발견</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>DuplicateListUI</name>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>중복 레코드 병합</translation>
    </message>
    <message>
        <source>The following records have conflicting Group info. Please select the one you desire.</source>
        <translation>다음 레코드의 그룹 정보가 충돌합니다. 원하는 레코드를 선택하십시오.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>회의실 이름</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ExportMenuButton</name>
    <message>
        <source>To HTML</source>
        <translation>HTML로</translation>
    </message>
    <message>
        <source>To CSV</source>
        <translation>CSV로</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateUI</name>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>회의실 이름</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>On-Premises Update</source>
        <translation>온프레미스 업데이트</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selected : &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;선택됨: &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>온라인 업데이트</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>모든 장치</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>온라인 장치</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Update the firmware of %1 device(s) now?
The devices restart when the update is installed.</source>
        <translation>지금 장치 %1대의 펌웨어를 업데이트하시겠습니까?
업데이트가 설치되면 장치가 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>No device is checked.</source>
        <translation>선택된 장치가 없습니다.</translation>
    </message>
</context>
<context>
    <name>GenConfigFile</name>
    <message>
        <source>Generate Configuration File</source>
        <translation>구성 파일 생성</translation>
    </message>
    <message>
        <source>1. Which device type are you like to setup?</source>
        <translation>1. 어떤 장치 유형을 설정하시겠습니까?</translation>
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
        <translation>2. 장치에 설정 보호가 활성화되어 있습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Current Settings Password:</source>
        <translation>현재 설정 비밀번호:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>에디션:</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>교육용</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>기업용</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>표준 시간대:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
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
        <translation>설정 비밀번호 지우기:</translation>
    </message>
    <message>
        <source>New Settings Password:</source>
        <translation>새 설정 비밀번호:</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>변경 안 함</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi &amp; Bluetooth:</source>
        <translation>Wi-Fi &amp; Bluetooth 활성화:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>보안:</translation>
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
        <translation>ID:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>화면 전송 구성</translation>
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
        <translation>AirPlay 코드:</translation>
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
        <translation>PIN 필요:</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Reporting Service:</source>
        <translation>보고 서비스:</translation>
    </message>
    <message>
        <source>Report Period:</source>
        <translation>보고 주기:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 주소:</translation>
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
        <translation>포트 번호:</translation>
    </message>
    <message>
        <source>ZeloSign Cloud</source>
        <translation>ZeloSign Cloud</translation>
    </message>
    <message>
        <source>Cloud Service:</source>
        <translation>클라우드 서비스:</translation>
    </message>
    <message>
        <source>Default Web Address (URL)</source>
        <translation>기본 웹 주소(URL)</translation>
    </message>
    <message>
        <source>Web Address (URL):</source>
        <translation>웹 주소(URL):</translation>
    </message>
    <message>
        <source>https://signage-cloud.invalid/</source>
        <translation>https://signage-cloud.invalid/</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>조직 ID:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>저장...</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>File Saved successfully.</source>
        <translation>파일이 저장되었습니다.</translation>
    </message>
</context>
<context>
    <name>GroupActionsMenu</name>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>다중 선택</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>이름순 정렬</translation>
    </message>
    <message>
        <source>Sort by Device Quantity</source>
        <translation>장치 수순 정렬</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>목록 보기</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>보기 편집</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>모두 숨기기 취소</translation>
    </message>
</context>
<context>
    <name>GroupItemUI</name>
    <message>
        <source>Delete Group.</source>
        <translation>그룹을 삭제합니다.</translation>
    </message>
    <message>
        <source>Edit Group.</source>
        <translation>그룹을 편집합니다.</translation>
    </message>
</context>
<context>
    <name>GroupUI</name>
    <message>
        <source>Add New Group</source>
        <translation>새 그룹 추가</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Device Filter</source>
        <translation>장치 필터</translation>
    </message>
    <message>
        <source>Devices:</source>
        <translation>장치:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>회의실 이름</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>모든 장치</translation>
    </message>
    <message>
        <source>Devices of this Hub</source>
        <translation>이 허브의 장치</translation>
    </message>
    <message>
        <source>Devices of other Hubs</source>
        <translation>다른 허브의 장치</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>할당되지 않은 장치</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Devices of this Group</source>
        <translation>이 그룹의 장치</translation>
    </message>
    <message>
        <source>Devices of other Groups</source>
        <translation>다른 그룹의 장치</translation>
    </message>
    <message>
        <source>Create New Hub</source>
        <translation>새 허브 만들기</translation>
    </message>
    <message>
        <source>Create New Group</source>
        <translation>새 그룹 만들기</translation>
    </message>
    <message>
        <source>Edit Hub</source>
        <translation>허브 편집</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>그룹 편집</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>허브</translation>
    </message>
    <message>
        <source>Group Name field empty.</source>
        <translation>그룹 이름이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Group already exists.</source>
        <translation>그룹이 이미 있습니다.</translation>
    </message>
</context>
<context>
    <name>Group_ComboBoxItemDelegate</name>
    <message>
        <source>Unassigned Devices</source>
        <translation>할당되지 않은 장치</translation>
    </message>
</context>
<context>
    <name>GroupedDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Group Operations</source>
        <translation>그룹 작업</translation>
    </message>
    <message>
        <source>Not sent: the settings password was refused.</source>
        <translation>전송 안 됨: 설정 비밀번호가 거부되었습니다.</translation>
    </message>
    <message>
        <source>Not sent: the device cannot be reached.</source>
        <translation>전송 안 됨: 장치에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>전송 중...</translation>
    </message>
    <message>
        <source>No answer from the device.</source>
        <translation>장치에서 응답이 없습니다.</translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>파일 형식이 잘못되었습니다.</translation>
    </message>
</context>
<context>
    <name>InputPassword</name>
    <message>
        <source>Enter Password to Continue</source>
        <translation>계속하려면 비밀번호를 입력하십시오</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>비밀번호는 비워 둘 수 없습니다. 다시 시도하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>LightBoxMessageUI</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>LocalUpgradeSelectDialog</name>
    <message>
        <source>Select File</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Browse&lt;/span&gt;&amp;quot; to select or &lt;span style=&quot; font-weight:600;&quot;&gt;drop&lt;/span&gt; the firmware package here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;찾아보기&lt;/span&gt;&amp;quot;를 클릭하여 선택하거나 펌웨어 패키지를 여기에 &lt;span style=&quot; font-weight:600;&quot;&gt;끌어 놓으십시오&lt;/span&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>작업 이름</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>시리즈</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package:</source>
        <translation>장치 %1대가 다음 펌웨어 패키지로 업데이트됩니다:</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package.</source>
        <translation>장치 %1대가 다음 펌웨어 패키지로 업데이트됩니다.</translation>
    </message>
    <message>
        <source>Applicable Model</source>
        <translation>적용 모델</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Extracting the firmware package...</source>
        <translation>펌웨어 패키지 압축을 푸는 중...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
</context>
<context>
    <name>LogoUploader</name>
    <message>
        <source>Home Screen Config</source>
        <translation>홈 화면 구성</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>원본:</translation>
    </message>
    <message>
        <source>(256, 256)</source>
        <translation>(256, 256)</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>열기...</translation>
    </message>
    <message>
        <source>Cropped</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Full Sized</source>
        <translation>원래 크기</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>대상:</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>저장...</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>가로세로 비율 고정</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>이미지 파일 열기</translation>
    </message>
    <message>
        <source>Image formats (*.png *.jpg *.jpeg)</source>
        <translation>이미지 형식 (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Image file is saved successfully.</source>
        <translation>이미지 파일이 저장되었습니다.</translation>
    </message>
    <message>
        <source>Failed to save the image file.</source>
        <translation>이미지 파일을 저장하지 못했습니다.</translation>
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
        <translation>종료</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>연결되었습니다.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Logo is uploaded successfully.</source>
        <translation>로고가 업로드되었습니다.</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>비밀번호 설정</translation>
    </message>
    <message>
        <source>Upload Reset Password File</source>
        <translation>비밀번호 재설정 파일 업로드</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully.</source>
        <translation>비밀번호 재설정 파일이 업로드되었습니다.</translation>
    </message>
    <message>
        <source>Upload Reset Password File is not allowed with online users.</source>
        <translation>온라인 사용자가 있을 때는 비밀번호 재설정 파일을 업로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to upload Password Reset File.</source>
        <translation>비밀번호 재설정 파일을 업로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>구성 파일 업로드</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully.</source>
        <translation>구성 파일이 업로드되었습니다.</translation>
    </message>
    <message>
        <source>Upload Configuration File is not allowed with online users.</source>
        <translation>온라인 사용자가 있을 때는 구성 파일을 업로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to upload Configuration File.</source>
        <translation>구성 파일을 업로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>진행자 설정</translation>
    </message>
    <message>
        <source>Moderators are set successfully.</source>
        <translation>진행자가 설정되었습니다.</translation>
    </message>
    <message>
        <source>Failed to set moderators.</source>
        <translation>진행자를 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Moderator settings are uploaded successfully.</source>
        <translation>진행자 설정이 업로드되었습니다.</translation>
    </message>
    <message>
        <source>Failed to upload moderator settings.</source>
        <translation>진행자 설정을 업로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Moderator settings are downloaded from the device successfully.</source>
        <translation>장치에서 진행자 설정을 다운로드했습니다.</translation>
    </message>
    <message>
        <source>Failed to download moderator settings.</source>
        <translation>진행자 설정을 다운로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Reset successfully.</source>
        <translation>재설정되었습니다.</translation>
    </message>
    <message>
        <source>Device Name is changed successfully.</source>
        <translation>장치 이름이 변경되었습니다.</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>전체 재설정</translation>
    </message>
    <message>
        <source>Failed to Full Restart.</source>
        <translation>전체 다시 시작에 실패했습니다.</translation>
    </message>
    <message>
        <source>Quick Reset</source>
        <translation>빠른 재설정</translation>
    </message>
    <message>
        <source>Failed to Quick Restart.</source>
        <translation>빠른 다시 시작에 실패했습니다.</translation>
    </message>
    <message>
        <source>Failed to set Device Name.</source>
        <translation>장치 이름을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Network is configured successfully.</source>
        <translation>네트워크가 구성되었습니다.</translation>
    </message>
    <message>
        <source>Failed to configure WiFi.</source>
        <translation>WiFi를 구성하지 못했습니다.</translation>
    </message>
    <message>
        <source>Configuring WiFi, please wait ...</source>
        <translation>WiFi를 구성하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Password is changed successfully.</source>
        <translation>비밀번호가 변경되었습니다.</translation>
    </message>
    <message>
        <source>Failed to set Password.</source>
        <translation>비밀번호를 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Password is removed successfully.</source>
        <translation>비밀번호가 제거되었습니다.</translation>
    </message>
    <message>
        <source>Failed to remove Password.</source>
        <translation>비밀번호를 제거하지 못했습니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Password already exists.</source>
        <translation>비밀번호가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Display is configured successfully.</source>
        <translation>디스플레이가 구성되었습니다.</translation>
    </message>
    <message>
        <source>Failed to configure Display.</source>
        <translation>디스플레이를 구성하지 못했습니다.</translation>
    </message>
    <message>
        <source>Configuring Display, please wait ...</source>
        <translation>디스플레이를 구성하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Failed to connect to Upgrade Service.</source>
        <translation>업데이트 서비스에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>No permission.</source>
        <translation>권한이 없습니다.</translation>
    </message>
    <message>
        <source>Sorry, something went wrong.</source>
        <translation>죄송합니다. 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Action canceled.</source>
        <translation>작업이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Start synchronization.</source>
        <translation>동기화를 시작합니다.</translation>
    </message>
    <message>
        <source>Synchronization finished.</source>
        <translation>동기화가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Waiting for network connection...</source>
        <translation>네트워크 연결을 기다리는 중...</translation>
    </message>
    <message>
        <source>Moderator settings are removed successfully.</source>
        <translation>진행자 설정이 제거되었습니다.</translation>
    </message>
    <message>
        <source>Password doesn&apos;t match.</source>
        <translation>비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>System is busy.</source>
        <translation>시스템이 사용 중입니다.</translation>
    </message>
    <message>
        <source>Open Moderator Settings File</source>
        <translation>진행자 설정 파일 열기</translation>
    </message>
    <message>
        <source>ZeloBeam Moderator Credentials (*.zbmc)</source>
        <translation>ZeloBeam 진행자 자격 증명 (*.zbmc)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>파일 읽기</translation>
    </message>
    <message>
        <source>Create File</source>
        <translation>파일 만들기</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>파일을 열 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>파일을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Save Log file</source>
        <translation>로그 파일 저장</translation>
    </message>
    <message>
        <source>*.log</source>
        <translation>*.log</translation>
    </message>
    <message>
        <source>Zelo Auto Configuration File (*.xml)</source>
        <translation>Zelo 자동 구성 파일 (*.xml)</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>바이너리 (*.bin)</translation>
    </message>
    <message>
        <source>Login successfully</source>
        <translation>로그인했습니다</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>로그인하지 못했습니다</translation>
    </message>
    <message>
        <source>Login timeout, please check the network settings</source>
        <translation>로그인 시간이 초과되었습니다. 네트워크 설정을 확인하십시오</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>연결 중</translation>
    </message>
    <message>
        <source>Password must be between 8-12 characters, and must contain an uppercase letter (A-Z), a lowercase letter (a-z) and a number (0-9).</source>
        <translation>비밀번호는 8~12자여야 하며 영문 대문자(A-Z), 영문 소문자(a-z), 숫자(0-9)를 각각 하나 이상 포함해야 합니다.</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>비밀번호는 비워 둘 수 없습니다. 다시 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WiFi MAC 주소</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN MAC 주소</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to sync data with the Backend Server</source>
        <translation>백엔드 서버와 데이터를 동기화하지 못했습니다</translation>
    </message>
    <message>
        <source>Change pincode setting is not allowed for online users</source>
        <translation>온라인 사용자가 있을 때는 PIN 코드 설정을 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>Failed to connect to the Backend Server</source>
        <translation>백엔드 서버에 연결하지 못했습니다</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>인증 오류</translation>
    </message>
    <message>
        <source>You must restart the program to apply these changes.</source>
        <translation>변경 사항을 적용하려면 프로그램을 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Group Name must NOT contains &quot;|&quot; character</source>
        <translation>그룹 이름에는 &quot;|&quot; 문자를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>클릭하여 편집</translation>
    </message>
    <message>
        <source>User Name can&apos;t be empty</source>
        <translation>사용자 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>IP address is incorrect. Please enter again.</source>
        <translation>IP 주소가 올바르지 않습니다. 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>Invalid access</source>
        <translation>잘못된 액세스</translation>
    </message>
    <message>
        <source>You must restart the program and login again</source>
        <translation>프로그램을 다시 시작하고 다시 로그인해야 합니다</translation>
    </message>
    <message>
        <source>Data Conflict</source>
        <translation>데이터 충돌</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>유휴</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>업로드 중</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>DB 서버 활성화</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>%1 Zelo. All rights reserved.</source>
        <translation>%1 Zelo. All rights reserved.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>화</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>토</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Please select at least one day.</source>
        <translation>하루 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Turn-on time should be ahead of turn-off time.</source>
        <translation>켜기 시간은 끄기 시간보다 빨라야 합니다.</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>절전 타이머</translation>
    </message>
    <message>
        <source>DB Server Access Mode</source>
        <translation>DB 서버 액세스 모드</translation>
    </message>
    <message>
        <source>Someone is connecting to the device. Please try again when nobody is online.</source>
        <translation>다른 사용자가 장치에 연결되어 있습니다. 온라인 사용자가 없을 때 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Sleep Timer has been set up  successfully.</source>
        <translation>절전 타이머가 설정되었습니다.</translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation>진행 중입니다.</translation>
    </message>
    <message>
        <source>Device is asleep. Please try again after device is awake.</source>
        <translation>장치가 절전 상태입니다. 장치가 켜진 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>SSID can&apos;t be empty</source>
        <translation>SSID는 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>SSID is too long</source>
        <translation>SSID가 너무 깁니다</translation>
    </message>
    <message>
        <source>Password must have at least %1 characters</source>
        <translation>비밀번호는 %1자 이상이어야 합니다</translation>
    </message>
    <message>
        <source>Try again?</source>
        <translation>다시 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Password is entered incorrectly three times.</source>
        <translation>비밀번호를 세 번 잘못 입력했습니다.</translation>
    </message>
    <message>
        <source>Configure Protection</source>
        <translation>보호 구성</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>보호 비활성화</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>보호 활성화</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>로컬 유지</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Slideshow Configuration</source>
        <translation>슬라이드 쇼 구성</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>%1 is sleeping</source>
        <translation>%1 절전 중</translation>
    </message>
    <message>
        <source>%1 is online</source>
        <translation>%1 온라인</translation>
    </message>
    <message>
        <source>%1 is offline</source>
        <translation>%1 오프라인</translation>
    </message>
    <message>
        <source>Double click to turn on the display</source>
        <translation>디스플레이를 켜려면 두 번 클릭하십시오</translation>
    </message>
    <message>
        <source>Double click to turn off the display</source>
        <translation>디스플레이를 끄려면 두 번 클릭하십시오</translation>
    </message>
    <message>
        <source>Do you want to turn on the display for %1?</source>
        <translation>%1의 디스플레이를 켜시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to turn off the display for %1?</source>
        <translation>%1의 디스플레이를 끄시겠습니까?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Settings Protection Enabled</source>
        <translation>설정 보호 활성화됨</translation>
    </message>
    <message>
        <source>Settings Protection Disabled</source>
        <translation>설정 보호 비활성화됨</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>활성화됨</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>비활성화됨</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>교육용</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>기업용</translation>
    </message>
    <message>
        <source>Your software needs to be upgraded to work with this Zelo device.</source>
        <translation>이 Zelo 장치와 함께 사용하려면 소프트웨어를 업데이트해야 합니다.</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>WiFi 구성</translation>
    </message>
    <message>
        <source>Please turn on WiFi before configuring</source>
        <translation>구성하기 전에 WiFi를 켜십시오</translation>
    </message>
    <message>
        <source>Turn on WiFi</source>
        <translation>WiFi 켜기</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>WiFi 끄기</translation>
    </message>
    <message>
        <source>Open Routing Config File</source>
        <translation>라우팅 구성 파일 열기</translation>
    </message>
    <message>
        <source>Routing Config File is opened succesfully.</source>
        <translation>라우팅 구성 파일을 열었습니다.</translation>
    </message>
    <message>
        <source>ZeloBeam Routing Config (*.zbrc)</source>
        <translation>ZeloBeam 라우팅 구성 (*.zbrc)</translation>
    </message>
    <message>
        <source>Save Routing Config File</source>
        <translation>라우팅 구성 파일 저장</translation>
    </message>
    <message>
        <source>Routing status retrieving...</source>
        <translation>라우팅 상태를 가져오는 중...</translation>
    </message>
    <message>
        <source>Routing status retrieve failed.</source>
        <translation>라우팅 상태를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to load from device.</source>
        <translation>장치에서 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to restore device default.</source>
        <translation>장치 기본값을 복원하지 못했습니다.</translation>
    </message>
    <message>
        <source>Upload Failed.</source>
        <translation>업로드에 실패했습니다.</translation>
    </message>
    <message>
        <source>Upload Routing Config File</source>
        <translation>라우팅 구성 파일 업로드</translation>
    </message>
    <message>
        <source>Group Options Menu</source>
        <translation>그룹 옵션 메뉴</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>절전</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>%1 Groups Selected</source>
        <translation>그룹 %1개 선택됨</translation>
    </message>
    <message>
        <source>Double Click to Edit.</source>
        <translation>두 번 클릭하여 편집합니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>모두 숨기기 취소</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>지원되지 않음</translation>
    </message>
    <message>
        <source>Discard Duplicate Devices</source>
        <translation>중복 장치 삭제</translation>
    </message>
    <message>
        <source>No duplicate device found</source>
        <translation>중복 장치가 없습니다</translation>
    </message>
    <message>
        <source>%1 duplicate device(s) found</source>
        <translation>중복 장치 %1대 발견</translation>
    </message>
    <message>
        <source>Push Firmware</source>
        <translation>펌웨어 배포</translation>
    </message>
    <message>
        <source>Keeping the temporary files will eliminate the need to extract this firmware package again. Do you want to keep them?</source>
        <translation>임시 파일을 유지하면 이 펌웨어 패키지의 압축을 다시 풀 필요가 없습니다. 유지하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure to cancel the firmware update?
Cancellation will not affect any in-progress updates.</source>
        <translation>펌웨어 업데이트를 취소하시겠습니까?
취소해도 진행 중인 업데이트에는 영향을 주지 않습니다.</translation>
    </message>
    <message>
        <source>Zelo Upgrade Package (*.zpkg)</source>
        <translation>Zelo 업데이트 패키지 (*.zpkg)</translation>
    </message>
    <message>
        <source>Exceeded maximum 1000 quantity of updating devices, please try again.</source>
        <translation>업데이트할 장치가 최대 수량인 1000대를 초과했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The selected file is an invalid firmware package. Please select again.</source>
        <translation>선택한 파일은 올바른 펌웨어 패키지가 아닙니다. 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>Updating %1 device(s) to version %2</source>
        <translation>장치 %1대를 버전 %2(으)로 업데이트하는 중</translation>
    </message>
    <message>
        <source>%1 device(s) are updated successfully.</source>
        <translation>장치 %1대가 업데이트되었습니다.</translation>
    </message>
    <message>
        <source>Verifying the firmware package.</source>
        <translation>펌웨어 패키지를 확인하는 중입니다.</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>펌웨어 업데이트 진행 중...</translation>
    </message>
    <message>
        <source>Firmware update completed successfully.</source>
        <translation>펌웨어 업데이트가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>펌웨어 업데이트에 실패했습니다.</translation>
    </message>
    <message>
        <source>The firmware package is incompatible with the device.</source>
        <translation>펌웨어 패키지가 장치와 호환되지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to connect to device.</source>
        <translation>장치에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>The firmware package is corrupted or invalid.</source>
        <translation>펌웨어 패키지가 손상되었거나 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to start firmware update.</source>
        <translation>펌웨어 업데이트를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to cancel firmware update.</source>
        <translation>펌웨어 업데이트를 취소하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to complete firmware update.</source>
        <translation>펌웨어 업데이트를 완료하지 못했습니다.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>업데이트됨</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>남음</translation>
    </message>
    <message>
        <source>Failed to write to your computer storage.</source>
        <translation>컴퓨터 저장소에 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>디스크 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Does your device have Settings Lock Enabled?</source>
        <translation>장치에 설정 잠금이 활성화되어 있습니까?</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>허브</translation>
    </message>
    <message>
        <source>Hub List</source>
        <translation>허브 목록</translation>
    </message>
    <message>
        <source>ZP Live Session</source>
        <translation>ZP Live 세션</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>세션 중지</translation>
    </message>
    <message>
        <source>Please select a source to start ZP Live Session</source>
        <translation>ZP Live 세션을 시작할 소스를 선택하십시오</translation>
    </message>
    <message>
        <source>Data on Fleet Console and the devices indicates conflicting Hub configuration.</source>
        <translation>Fleet Console과 장치의 데이터에서 허브 구성이 서로 충돌합니다.</translation>
    </message>
    <message>
        <source>Failed to start Session</source>
        <translation>세션을 시작하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to stop Session</source>
        <translation>세션을 중지하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to update Hub</source>
        <translation>허브를 업데이트하지 못했습니다</translation>
    </message>
    <message>
        <source>Double click to set Moderator</source>
        <translation>진행자를 설정하려면 두 번 클릭하십시오</translation>
    </message>
    <message>
        <source>Double click to set source of ZP Live Session</source>
        <translation>ZP Live 세션의 소스를 설정하려면 두 번 클릭하십시오</translation>
    </message>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>중복 레코드 병합</translation>
    </message>
    <message>
        <source>%1 duplicated record(s) are found, Do you want to merge them?</source>
        <translation>중복 레코드 %1개가 발견되었습니다. 병합하시겠습니까?</translation>
    </message>
    <message>
        <source>No duplicated record(s) are found.</source>
        <translation>중복 레코드가 없습니다.</translation>
    </message>
    <message>
        <source>Duplicated record(s) are merged successfully.</source>
        <translation>중복 레코드가 병합되었습니다.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>Invalid Organization ID</source>
        <translation>잘못된 조직 ID</translation>
    </message>
    <message>
        <source>Password must be between 4 to 12 characters, and contain letters, numbers or symbols.</source>
        <translation>비밀번호는 4~12자여야 하며 문자, 숫자 또는 기호를 포함할 수 있습니다.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>온라인 사용자</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>활동</translation>
    </message>
    <message>
        <source>Device is added successfully</source>
        <translation>장치가 추가되었습니다</translation>
    </message>
    <message>
        <source>Device is replaced successfully</source>
        <translation>장치가 교체되었습니다</translation>
    </message>
    <message>
        <source>Not enough space in device storage</source>
        <translation>장치 저장 공간이 부족합니다</translation>
    </message>
    <message>
        <source>Failed to add device</source>
        <translation>장치를 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to replace device</source>
        <translation>장치를 교체하지 못했습니다</translation>
    </message>
    <message>
        <source>In-use : %1 User(s)</source>
        <translation>사용 중: 사용자 %1명</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Please use ZeloSign Cloud to manage signage features of this device.</source>
        <translation>이 장치의 사이니지 기능을 관리하려면 ZeloSign Cloud를 사용하십시오.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>변경 안 함</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Firmware update is in progress. Please wait for its completion.</source>
        <translation>펌웨어 업데이트가 진행 중입니다. 완료될 때까지 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>ZeloBeam 다시 시작</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>재부팅</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>지금 재부팅</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>매일 자동 재부팅</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Failed to load file</source>
        <translation>파일을 불러오지 못했습니다</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>파일이 저장되었습니다.</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Zelo Fleet Console Device List (*.xml)</source>
        <translation>Zelo Fleet Console 장치 목록 (*.xml)</translation>
    </message>
    <message>
        <source>Import Device List</source>
        <translation>장치 목록 가져오기</translation>
    </message>
    <message>
        <source>Export Device List</source>
        <translation>장치 목록 내보내기</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>%1 device(s) are imported successfully.</source>
        <translation>장치 %1대를 가져왔습니다.</translation>
    </message>
    <message>
        <source>%1 device(s) are skipped due to duplications.</source>
        <translation>장치 %1대가 중복되어 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>Failed to import existing devices.</source>
        <translation>기존 장치를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to import due to errors in the device file.</source>
        <translation>장치 파일에 오류가 있어 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>%1 device(s) are exported successfully.</source>
        <translation>장치 %1대를 내보냈습니다.</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>블루라이트 필터</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>홈 화면 구성</translation>
    </message>
    <message>
        <source>Configure Background</source>
        <translation>배경 구성</translation>
    </message>
    <message>
        <source>Home Screen Configuration</source>
        <translation>홈 화면 구성</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Background images: upload in progress</source>
        <translation>배경 이미지: 업로드 중</translation>
    </message>
    <message>
        <source>Wound you like to cancel the upload?</source>
        <translation>업로드를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>If you want to apply another settings, please wait util the current upload is done.</source>
        <translation>다른 설정을 적용하려면 현재 업로드가 완료될 때까지 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Wound you like to cancel current upload and make a new settings?</source>
        <translation>현재 업로드를 취소하고 새로 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Please enter password to get more Signage information</source>
        <translation>사이니지 정보를 더 보려면 비밀번호를 입력하십시오</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>더 보기...</translation>
    </message>
    <message>
        <source>Device is offline.</source>
        <translation>장치가 오프라인 상태입니다.</translation>
    </message>
    <message>
        <source>The Device is locked</source>
        <translation>장치가 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Recommanded dimensions: %1</source>
        <translation>권장 크기: %1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Please make sure RS232 cable is installed properly between the OPS module and the LCD panel.</source>
        <translation>OPS 모듈과 LCD 패널 사이에 RS232 케이블이 올바르게 연결되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>RFID Login</source>
        <translation>RFID 로그인</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>RFID 로그인 설정</translation>
    </message>
    <message>
        <source>Duplicate tag ID.</source>
        <translation>태그 ID가 중복됩니다.</translation>
    </message>
    <message>
        <source>Plug in your RFID reader. If you have installed before please replug in again.</source>
        <translation>RFID 리더를 연결하십시오. 이전에 설치한 적이 있다면 분리한 후 다시 연결하십시오.</translation>
    </message>
    <message>
        <source>Detecting the RFID reader ...</source>
        <translation>RFID 리더를 감지하는 중...</translation>
    </message>
    <message>
        <source>Following device will be submitted</source>
        <translation>다음 장치가 제출됩니다</translation>
    </message>
    <message>
        <source>The following device already existed</source>
        <translation>다음 장치가 이미 있습니다</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>불러오기...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>저장...</translation>
    </message>
    <message>
        <source>%1 record(s) are imported successfully.</source>
        <translation>레코드 %1개를 가져왔습니다.</translation>
    </message>
    <message>
        <source>%1 record(s) are skipped due to duplications.</source>
        <translation>레코드 %1개가 중복되어 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>No available records found.</source>
        <translation>사용 가능한 레코드가 없습니다.</translation>
    </message>
    <message>
        <source>This would replace all current lists and be unable to recover. Are you sure to continue?</source>
        <translation>현재 목록이 모두 교체되며 복구할 수 없습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure to remove all current RFID login list?</source>
        <translation>현재 RFID 로그인 목록을 모두 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure to clear all RFID data and reader(s) from all devices?</source>
        <translation>모든 장치에서 RFID 데이터와 리더를 모두 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Please add the RFID reader.</source>
        <translation>RFID 리더를 추가하십시오.</translation>
    </message>
    <message>
        <source>Update to device</source>
        <translation>장치로 업데이트</translation>
    </message>
    <message>
        <source>Failed to export the RFID login list.</source>
        <translation>RFID 로그인 목록을 내보내지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to remove the RFID login list.</source>
        <translation>RFID 로그인 목록을 제거하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to clear device(s).</source>
        <translation>장치를 지우지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to update device(s).</source>
        <translation>장치를 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>The RFID tag ID can not be empty.</source>
        <translation>RFID 태그 ID는 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>The above list is allowed to lock or unlock screen with the RFID Reader.</source>
        <translation>위 목록에 있는 태그로 RFID 리더를 사용하여 화면을 잠그거나 잠금 해제할 수 있습니다.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>공지</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>재생 중</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Message cannot be empty.</source>
        <translation>메시지는 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>이름이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>회의실 이름</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>비밀번호 없음</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>화면 잠금</translation>
    </message>
    <message>
        <source>Room name can not be empty.</source>
        <translation>회의실 이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Device Name field is empty.</source>
        <translation>장치 이름이 비어 있습니다.</translation>
    </message>
    <message>
        <source>IP Address already exists.</source>
        <translation>IP 주소가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Configure Screen Lock</source>
        <translation>화면 잠금 구성</translation>
    </message>
    <message>
        <source>Applying sleep timer settings may turn off autoplay, do you want to continue?</source>
        <translation>절전 타이머 설정을 적용하면 자동 재생이 꺼질 수 있습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Applying autoplay settings may turn off the sleep timer feature, do you want to continue?</source>
        <translation>자동 재생 설정을 적용하면 절전 타이머 기능이 꺼질 수 있습니다. 계속하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ModeratorCredentialsUI</name>
    <message>
        <source>Load ...</source>
        <translation>불러오기...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>저장...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>장치에서 불러오기</translation>
    </message>
    <message>
        <source>Remove (Device Side)</source>
        <translation>제거(장치 측)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>RFID Login List</source>
        <translation>RFID 로그인 목록</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>내용:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>This device does not support RFID login lists.</source>
        <translation>이 장치는 RFID 로그인 목록을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>공급업체 ID</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>제품 ID</translation>
    </message>
    <message>
        <source>Tag ID</source>
        <translation>태그 ID</translation>
    </message>
    <message>
        <source>Moderator Credentials</source>
        <translation>진행자 자격 증명</translation>
    </message>
    <message>
        <source>%1 saved line(s) could not be read; the old lists are kept as .bak files.</source>
        <translation>저장된 %1줄을 읽을 수 없습니다. 이전 목록은 .bak 파일로 보관됩니다.</translation>
    </message>
    <message>
        <source>Save Moderator Settings</source>
        <translation>진행자 설정 저장</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>파일 쓰기</translation>
    </message>
    <message>
        <source>Moderator settings are saved successfully.</source>
        <translation>진행자 설정이 저장되었습니다.</translation>
    </message>
    <message>
        <source>%1 line(s) could not be read.</source>
        <translation>%1줄을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Moderator settings are opened successfully.</source>
        <translation>진행자 설정을 열었습니다.</translation>
    </message>
    <message>
        <source>Commas and line breaks cannot be stored in the list.</source>
        <translation>쉼표와 줄 바꿈은 목록에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Password should have 4 ~ 24 characters or digits.</source>
        <translation>비밀번호는 4~24자의 문자 또는 숫자여야 합니다.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Not sent to: %1</source>
        <translation>보내지 않음: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System Preferences</source>
        <translation>시스템 환경설정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>포트 번호:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Reset to Default Value.</source>
        <translation>기본값으로 재설정합니다.</translation>
    </message>
    <message>
        <source>Auto IP Correction by Device Discovery</source>
        <translation>장치 검색을 통한 IP 자동 수정</translation>
    </message>
    <message>
        <source>DB Server</source>
        <translation>DB 서버</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>DB 서버 활성화</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>(Default port : 8080)</source>
        <translation>(기본 포트: 8080)</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>현재 사용자로 로그인</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
</context>
<context>
    <name>RESTfulReq</name>
    <message>
        <source>The value of %1 cannot contain the character &quot;&amp;&quot;.</source>
        <translation>%1의 값에는 &quot;&amp;&quot; 문자를 사용할 수 없습니다.</translation>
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
        <translation>이 컴퓨터에 보고하는 Zelo 장치를 검색하는 중...</translation>
    </message>
    <message>
        <source>Note:&quot;Reporting Service&quot; on Zelo devices should be enabled properly.</source>
        <translation>참고: Zelo 장치에서 &quot;보고 서비스&quot;가 올바르게 활성화되어 있어야 합니다.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>내보내기...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WiFi MAC 주소</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN MAC 주소</translation>
    </message>
    <message>
        <source>WIFI Mode</source>
        <translation>WiFi 모드</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI IP Address</source>
        <translation>WiFi IP 주소</translation>
    </message>
    <message>
        <source>LAN IP Address</source>
        <translation>LAN IP 주소</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>추가됨</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>&quot;%1&quot; 파일에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>다른 이름으로 저장...</translation>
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
        <translation>매일 자동 재부팅</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>Reboot daily at</source>
        <translation>매일 재부팅 시각</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>RfidCredentialsActionsMenu</name>
    <message>
        <source>Import from ...</source>
        <translation>가져오기...</translation>
    </message>
    <message>
        <source>Load from device</source>
        <translation>장치에서 불러오기</translation>
    </message>
    <message>
        <source>Export to ...</source>
        <translation>내보내기 대상...</translation>
    </message>
    <message>
        <source>Remove login list</source>
        <translation>로그인 목록 제거</translation>
    </message>
    <message>
        <source>Clear device</source>
        <translation>장치 지우기</translation>
    </message>
</context>
<context>
    <name>RfidReaderActionsButton</name>
    <message>
        <source>RFID Readers </source>
        <translation>RFID 리더 </translation>
    </message>
    <message>
        <source>New RFID Reader</source>
        <translation>새 RFID 리더</translation>
    </message>
</context>
<context>
    <name>RoutingTableConfig</name>
    <message>
        <source>Network Routing</source>
        <translation>네트워크 라우팅</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>불러오기...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>저장...</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>장치에서 불러오기</translation>
    </message>
    <message>
        <source>Restore Device Default</source>
        <translation>장치 기본값 복원</translation>
    </message>
    <message>
        <source>Remove Rules</source>
        <translation>규칙 제거</translation>
    </message>
    <message>
        <source>Add Rules</source>
        <translation>규칙 추가</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>내용:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>넷마스크</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>인터페이스</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>System Console Output</source>
        <translation>시스템 콘솔 출력</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>파일 쓰기</translation>
    </message>
    <message>
        <source>Routing Config File is saved successfully.</source>
        <translation>라우팅 구성 파일이 저장되었습니다.</translation>
    </message>
</context>
<context>
    <name>SetPassword</name>
    <message>
        <source>Set Password</source>
        <translation>비밀번호 설정</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>이전 비밀번호</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SetSettingsProtection</name>
    <message>
        <source>Settings Protection</source>
        <translation>설정 보호</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>보호 비활성화</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>보호 활성화</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>홈 화면 구성</translation>
    </message>
    <message>
        <source>Show Global Status</source>
        <translation>전체 상태 표시</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>모든 장치</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Unassigned Device</source>
        <translation>할당되지 않은 장치</translation>
    </message>
    <message>
        <source>Group List</source>
        <translation>그룹 목록</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>예약</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>Shown in full screen</source>
        <translation>전체 화면으로 표시</translation>
    </message>
    <message>
        <source>Preload</source>
        <translation>미리 로드</translation>
    </message>
    <message>
        <source>Video 1: Product Introduction</source>
        <translation>동영상 1: 제품 소개</translation>
    </message>
    <message>
        <source>Video 2: Setup Guide</source>
        <translation>동영상 2: 설정 가이드</translation>
    </message>
    <message>
        <source>Picture 1: Overview</source>
        <translation>사진 1: 개요</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>표시 시간:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Picture 2: First time using ZeloARC </source>
        <translation>사진 2: ZeloARC 처음 사용하기 </translation>
    </message>
    <message>
        <source>Picture 3: Joining the meeting</source>
        <translation>사진 3: 회의 참가</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>비디오 스트림</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Name / URL</source>
        <translation>이름 / URL</translation>
    </message>
    <message>
        <source> Duration </source>
        <translation> 표시 시간 </translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</source>
        <translation>지원되는 파일 형식 (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Couldn&apos;t open index.xml</source>
        <translation>index.xml을 열 수 없습니다</translation>
    </message>
    <message>
        <source>Copying File</source>
        <translation>파일 복사 중</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <source>File Transfer Progress</source>
        <translation>파일 전송 진행률</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>전체:</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>성공:</translation>
    </message>
    <message>
        <source>Fail:</source>
        <translation>실패:</translation>
    </message>
    <message>
        <source>Cancel:</source>
        <translation>취소:</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Device Discovery</source>
        <translation>장치 검색</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>공지</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>VerInfo</source>
        <translation>VerInfo</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>새 버전</translation>
    </message>
    <message>
        <source>There&apos;s a new version of this app available.</source>
        <translation>이 앱의 새 버전을 사용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>A newer version of ZeloDesk is available:</source>
        <translation>ZeloDesk의 새 버전을 사용할 수 있습니다:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>is downloaded.</source>
        <translation>다운로드되었습니다.</translation>
    </message>
    <message>
        <source>Click on Install to install this new software.</source>
        <translation>새 소프트웨어를 설치하려면 [설치]를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Installation will stop your current ZDK. Do you want to continue?</source>
        <translation>설치하면 현재 ZDK가 중지됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the software upgrade?</source>
        <translation>소프트웨어 업데이트를 중단하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>UploadConfigConfirm</name>
    <message>
        <source>Forget Password?</source>
        <translation>비밀번호를 잊으셨습니까?</translation>
    </message>
    <message>
        <source>Please contact the manufacturer for a password reset file (ZeloPasswordReset.bin).</source>
        <translation>비밀번호 재설정 파일(ZeloPasswordReset.bin)은 제조업체에 문의하십시오.</translation>
    </message>
    <message>
        <source>Click the Reset button below to upload the ZeloPasswordReset.bin file to reset the password.</source>
        <translation>비밀번호를 재설정하려면 아래의 [재설정] 버튼을 클릭하여 ZeloPasswordReset.bin 파일을 업로드하십시오.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>도메인</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>장치 관리자</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>DB Server data access</source>
        <translation>DB 서버 데이터 액세스</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>비밀번호 설정</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>단독</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>공용</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToIndependentUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>WiFi 구성</translation>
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
        <translation>WiFi 핫스팟 활성화</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>LAN-WiFi 핫스팟 라우팅 활성화</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>WiFi에 연결</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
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
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>WiFi 구성</translation>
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
        <translation>Miracast 모드</translation>
    </message>
    <message>
        <source>Enable WiFi Hotspot</source>
        <translation>WiFi 핫스팟 활성화</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>LAN-WiFi 핫스팟 라우팅 활성화</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>WiFi에 연결</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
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
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Use Hotspot if connection fails</source>
        <translation>연결 실패 시 핫스팟 사용</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>WiFi 끄기</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Do you want to exit this program?
</source>
        <translation>이 프로그램을 종료하시겠습니까?
</translation>
    </message>
</context>
<context>
    <name>ZpAlertConfigDialog</name>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>표시 시간</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>글자색</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation>오른쪽에서 왼쪽</translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation>왼쪽에서 오른쪽</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>0/512</source>
        <translation>0/512</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ZpAlertUI</name>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>회의실 이름</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>활동</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Some saved announcements could not be read. Saving keeps a copy of the file.</source>
        <translation>저장된 공지 중 일부를 읽을 수 없습니다. 저장하면 파일의 사본이 보관됩니다.</translation>
    </message>
</context>
<context>
    <name>ZpLiveHubDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>세션 중지</translation>
    </message>
    <message>
        <source>Master Unit</source>
        <translation>마스터 장치</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>미러링</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>회의실 이름</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
</context>
<context>
    <name>ZpLiveStartSelection</name>
    <message>
        <source>ZP Live Mirroring</source>
        <translation>ZP Live 미러링</translation>
    </message>
</context>
<context>
    <name>__ModeratorCredentialsUI::_RfidReaderActionsWidget</name>
    <message>
        <source>New RFID Reader</source>
        <translation>새 RFID 리더</translation>
    </message>
</context>
<context>
    <name>__MyTableWidget::_ColumnViewHandler</name>
    <message>
        <source>List View</source>
        <translation>목록 보기</translation>
    </message>
</context>
<context>
    <name>audioconfig</name>
    <message>
        <source>Audio Output</source>
        <translation>오디오 출력</translation>
    </message>
    <message>
        <source>Auto Detection</source>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>USB Speaker</source>
        <translation>USB 스피커</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Panel Speaker</source>
        <translation>패널 스피커</translation>
    </message>
    <message>
        <source>Bluetooth Speaker</source>
        <translation>Bluetooth 스피커</translation>
    </message>
    <message>
        <source>Line out</source>
        <translation>라인 출력</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>오디오 샘플링 속도</translation>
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
        <translation>절전 타이머</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>매</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>화</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>토</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>켜기:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>끄기:</translation>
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
        <translation>구성</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>회의실 이름</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>이더넷</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>회의 ID</translation>
    </message>
    <message>
        <source>OWNCONF</source>
        <translation>OWNCONF</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR 코드</translation>
    </message>
    <message>
        <source>Native Mirroring Info</source>
        <translation>기본 미러링 정보</translation>
    </message>
    <message>
        <source>Signage Info</source>
        <translation>사이니지 정보</translation>
    </message>
    <message>
        <source>How-to Present</source>
        <translation>프레젠테이션 방법</translation>
    </message>
    <message>
        <source>Kickstick Dongle</source>
        <translation>Kickstick 동글</translation>
    </message>
    <message>
        <source>ZeloBeam App</source>
        <translation>ZeloBeam 앱</translation>
    </message>
    <message>
        <source>Using web browser</source>
        <translation>웹 브라우저 사용</translation>
    </message>
    <message>
        <source>Native mirroring</source>
        <translation>기본 미러링</translation>
    </message>
    <message>
        <source>OWNCONF Info</source>
        <translation>OWNCONF 정보</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>배경 이미지</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>다시 불러오기</translation>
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
        <translation>이름</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>표시 시간:</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>일</translation>
    </message>
    <message>
        <source>(Recommanded Size: 3840x2160 pixels)</source>
        <translation>(권장 크기: 3840x2160 픽셀)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>homescreenconfig::homescreenconfig</name>
    <message>
        <source>Open Files</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>지원되는 파일 형식 (*.png *.jpg *.jpeg *.bmp)</translation>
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
        <translation>다시 불러오기</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>login</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>현재 사용자로 로그인</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>The user name or the password is wrong</source>
        <translation>사용자 이름 또는 비밀번호가 잘못되었습니다</translation>
    </message>
    <message>
        <source>The account is locked</source>
        <translation>계정이 잠겨 있습니다</translation>
    </message>
</context>
</TS>
