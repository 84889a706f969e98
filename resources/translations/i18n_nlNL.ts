<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>This software enables  you to manage ZeloBeam products over the network.</source>
        <translation>Met deze software kunt u ZeloBeam-producten via het netwerk beheren.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
</context>
<context>
    <name>CUpgrade</name>
    <message>
        <source>The installer could not be saved.</source>
        <translation>Het installatieprogramma kan niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>CUpgradeController</name>
    <message>
        <source>You need to be an administrator of this computer to upgrade ZeloDesk software.</source>
        <translation>U moet beheerder van deze computer zijn om de ZeloDesk-software bij te werken.</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Firmware is up to date.</source>
        <translation>De firmware is up-to-date.</translation>
    </message>
    <message>
        <source>Password should have 3~12 characters or digits.</source>
        <translation>Het wachtwoord moet uit 3 tot 12 letters of cijfers bestaan.</translation>
    </message>
    <message>
        <source>Server Not Found.</source>
        <translation>Server niet gevonden.</translation>
    </message>
    <message>
        <source>Unknown Reasons.</source>
        <translation>Onbekende oorzaak.</translation>
    </message>
    <message>
        <source>No Settings Password.</source>
        <translation>Geen instellingenwachtwoord.</translation>
    </message>
    <message>
        <source>Reboot is needed.</source>
        <translation>Opnieuw opstarten is vereist.</translation>
    </message>
    <message>
        <source>Hotspot mode is disabled when LAN is in use.</source>
        <translation>De hotspotmodus is uitgeschakeld wanneer LAN in gebruik is.</translation>
    </message>
    <message>
        <source>Start.</source>
        <translation>Gestart.</translation>
    </message>
    <message>
        <source>No Internet access.</source>
        <translation>Geen internettoegang.</translation>
    </message>
    <message>
        <source>Upgrade is available.</source>
        <translation>Update beschikbaar.</translation>
    </message>
    <message>
        <source>Upgrade is unavailable.</source>
        <translation>Geen update beschikbaar.</translation>
    </message>
    <message>
        <source>Download is in progress.</source>
        <translation>Downloaden bezig.</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Downloaden voltooid.</translation>
    </message>
    <message>
        <source>Software Update Failed.</source>
        <translation>Software-update mislukt.</translation>
    </message>
    <message>
        <source>Install.</source>
        <translation>Installeren.</translation>
    </message>
    <message>
        <source>Reboot.</source>
        <translation>Opnieuw opstarten.</translation>
    </message>
    <message>
        <source>Clear.</source>
        <translation>Opschonen.</translation>
    </message>
    <message>
        <source>Your software is up-to-date.</source>
        <translation>Uw software is up-to-date.</translation>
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
        <translation>Alle apparaten</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Niet-toegewezen apparaten</translation>
    </message>
    <message>
        <source>Group List: </source>
        <translation>Groepenlijst: </translation>
    </message>
    <message>
        <source>Multi Selection</source>
        <translation>Meervoudige selectie</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Weergave bewerken</translation>
    </message>
    <message>
        <source>Group List:</source>
        <translation>Groepenlijst:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Hub List: </source>
        <translation>Hublijst: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>%1

The file is kept as it is. The next change saves a new device database and moves this file aside as:
%2</source>
        <translation>%1

Het bestand blijft zoals het is. De volgende wijziging slaat een nieuwe apparaatdatabase op en zet dit bestand opzij als:
%2</translation>
    </message>
</context>
<context>
    <name>DeviceDiscoveryMenuButton</name>
    <message>
        <source>Discover Devices</source>
        <translation>Apparaten zoeken</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Configuratiebestand genereren</translation>
    </message>
</context>
<context>
    <name>DeviceListActionsMenu</name>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Kolommen tonen/verbergen</translation>
    </message>
</context>
<context>
    <name>DeviceListUI</name>
    <message>
        <source>Device Manager</source>
        <translation>Apparaatbeheer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
</context>
<context>
    <name>DeviceMenuButton</name>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Auto Discover</source>
        <translation>Automatisch zoeken</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Configuratiebestand genereren</translation>
    </message>
</context>
<context>
    <name>DeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>Apparaatinstellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Ruimtenaam</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Editie</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Moderator instellen</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>App-versie</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Online update</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Buildversie</translation>
    </message>
    <message>
        <source>Software Edition</source>
        <translation>Software-editie</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Online gebruikers</translation>
    </message>
    <message>
        <source>Terminate Session</source>
        <translation>Sessie beëindigen</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi and Bluetooth Features</source>
        <translation>Wifi- en Bluetooth-functies activeren</translation>
    </message>
    <message>
        <source>WiFi Mode</source>
        <translation>Wifimodus</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Wifi configureren</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WiFi IP</source>
        <translation>Wifi-IP</translation>
    </message>
    <message>
        <source>Network Routing</source>
        <translation>Netwerkroutering</translation>
    </message>
    <message>
        <source>Wi-Fi SSID</source>
        <translation>Wifi-SSID</translation>
    </message>
    <message>
        <source>Hotspot SSID</source>
        <translation>Hotspot-SSID</translation>
    </message>
    <message>
        <source>Hotspot IP</source>
        <translation>Hotspot-IP</translation>
    </message>
    <message>
        <source>LAN IP</source>
        <translation>LAN-IP</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Wifi-MAC-adres</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN-MAC-adres</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Beeldscherm</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Slaaptimer</translation>
    </message>
    <message>
        <source>Do not enter sleep mode</source>
        <translation>Niet naar slaapstand gaan</translation>
    </message>
    <message>
        <source>Enter sleep mode after idle-timeout</source>
        <translation>Naar slaapstand gaan na inactiviteit</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Altijd aan</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Blauwlichtfilter</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Home Screen</source>
        <translation>Startscherm</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Settings Protection</source>
        <translation>Instellingenbeveiliging</translation>
    </message>
    <message>
        <source>Set ...</source>
        <translation>Instellen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Forget Password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Schermvergrendeling</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Wachtwoord instellen</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Schermcasting-configuratie</translation>
    </message>
    <message>
        <source>Enable Presentation</source>
        <translation>Presentatie inschakelen</translation>
    </message>
    <message>
        <source>Disable Presentation</source>
        <translation>Presentatie uitschakelen</translation>
    </message>
    <message>
        <source>Enable Google Cast</source>
        <translation>Google Cast inschakelen</translation>
    </message>
    <message>
        <source>Enable AirPlay</source>
        <translation>AirPlay inschakelen</translation>
    </message>
    <message>
        <source>Enable AirPlay Code</source>
        <translation>AirPlay-code inschakelen</translation>
    </message>
    <message>
        <source>Enable Miracast</source>
        <translation>Miracast inschakelen</translation>
    </message>
    <message>
        <source>Enable Miracast PIN</source>
        <translation>Miracast-pincode inschakelen</translation>
    </message>
    <message>
        <source>PIN Required</source>
        <translation>Pincode vereist</translation>
    </message>
    <message>
        <source>Require Agreement to Present</source>
        <translation>Toestemming vereisen om te presenteren</translation>
    </message>
    <message>
        <source>Enable Network Stablility Monitor</source>
        <translation>Bewaking van netwerkstabiliteit inschakelen</translation>
    </message>
    <message>
        <source>Cast Screen Method</source>
        <translation>Schermcastingmethode</translation>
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
        <translation>Automatisch afspelen</translation>
    </message>
    <message>
        <source>Signage Setup</source>
        <translation>Signage instellen</translation>
    </message>
    <message>
        <source>Enable Signage</source>
        <translation>Signage inschakelen</translation>
    </message>
    <message>
        <source>Disable Signage</source>
        <translation>Signage uitschakelen</translation>
    </message>
    <message>
        <source>Auto-Play Setup</source>
        <translation>Automatisch afspelen instellen</translation>
    </message>
    <message>
        <source>Audo-start signage after idle-timeout</source>
        <translation>Signage automatisch starten na inactiviteit</translation>
    </message>
    <message>
        <source>Audo-start playlist</source>
        <translation>Afspeellijst automatisch starten</translation>
    </message>
    <message>
        <source>Show connection info during signage playback</source>
        <translation>Verbindingsinfo tonen tijdens signage-weergave</translation>
    </message>
    <message>
        <source>Auto-play from external storage upon it&apos;s insertion</source>
        <translation>Automatisch afspelen vanaf externe opslag bij het plaatsen ervan</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Initial user will be connected as</source>
        <translation>Eerste gebruiker wordt verbonden als</translation>
    </message>
    <message>
        <source>The moderator</source>
        <translation>Moderator</translation>
    </message>
    <message>
        <source>A normal user</source>
        <translation>Normale gebruiker</translation>
    </message>
    <message>
        <source>Proper moderator credentials are needed to be connected as the moderator.</source>
        <translation>Geldige moderatorreferenties zijn vereist om als moderator verbinding te maken.</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Overig.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Auto Config</source>
        <translation>Automatische configuratie</translation>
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
        <translation>Taal</translation>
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
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>Enable HDMI-CEC</source>
        <translation>HDMI-CEC inschakelen</translation>
    </message>
    <message>
        <source>Enable Log Download</source>
        <translation>Logboekdownload inschakelen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Enable App Store</source>
        <translation>App Store inschakelen</translation>
    </message>
    <message>
        <source>Enable Home-Screen Settings</source>
        <translation>Startscherminstellingen inschakelen</translation>
    </message>
    <message>
        <source>NTP Setting</source>
        <translation>NTP-instelling</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Systeemtijd</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>NTP-server</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Log Download</source>
        <translation>Logboekdownload</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>Apparaat opnieuw opstarten</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>ZeloBeam opnieuw opstarten</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Nu opnieuw opstarten</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Dagelijks automatisch opnieuw opstarten</translation>
    </message>
    <message>
        <source>Configure Device</source>
        <translation>Apparaat configureren</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Configuratiebestand uploaden</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Startscherm configureren</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>RFID-aanmelding instellen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Signage</source>
        <translation>Signage</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>PIN Code settings</source>
        <translation>Pincode-instellingen</translation>
    </message>
    <message>
        <source>Secure Connection</source>
        <translation>Beveiligde verbinding</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully, </source>
        <translation>Het configuratiebestand is geüpload, </translation>
    </message>
    <message>
        <source>please wait ...</source>
        <translation>even geduld...</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully, </source>
        <translation>Het bestand voor wachtwoordherstel is geüpload, </translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Ongeldige bestandsindeling.</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>Laatst afgespeeld</translation>
    </message>
    <message>
        <source>Not Selected</source>
        <translation>Niet geselecteerd</translation>
    </message>
</context>
<context>
    <name>DeviceTableBase</name>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Dubbelklik om te bewerken.</translation>
    </message>
    <message>
        <source>Drag Item to left side to change Group.</source>
        <translation>Sleep het item naar links om de groep te wijzigen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>DeviceTypeSelectDialog</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Startschermconfiguratie</translation>
    </message>
    <message>
        <source>Multiple device types have been detected. Please specify one device type.</source>
        <translation>Er zijn meerdere apparaattypen gedetecteerd. Geef één apparaattype op.</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Apparaattype</translation>
    </message>
</context>
<context>
    <name>DeviceUI</name>
    <message>
        <source>Add New Device</source>
        <translation>Nieuw apparaat toevoegen</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Ruimtenaam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Controleren...</translation>
    </message>
    <message>
        <source>Duplicate Device</source>
        <translation>Dubbel apparaat</translation>
    </message>
    <message>
        <source>The device has been added before as below:</source>
        <translation>Het apparaat is al eerder als volgt toegevoegd:</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Add another one&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Nog een toevoegen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Create New Device</source>
        <translation>Nieuw apparaat maken</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Apparaat bewerken</translation>
    </message>
    <message>
        <source>Duplicate Device Found</source>
        <translation>Dubbel apparaat gevonden</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
</context>
<context>
    <name>DuplicateListUI</name>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Dubbele records samenvoegen</translation>
    </message>
    <message>
        <source>The following records have conflicting Group info. Please select the one you desire.</source>
        <translation>De volgende records bevatten tegenstrijdige groepsgegevens. Selecteer het gewenste record.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Ruimtenaam</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ExportMenuButton</name>
    <message>
        <source>To HTML</source>
        <translation>Naar HTML</translation>
    </message>
    <message>
        <source>To CSV</source>
        <translation>Naar CSV</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateUI</name>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Ruimtenaam</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversie</translation>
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
        <translation>Lokale update</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selected : &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Geselecteerd: &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Online update</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle apparaten</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Online apparaten</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Update the firmware of %1 device(s) now?
The devices restart when the update is installed.</source>
        <translation>De firmware van %1 apparaat/apparaten nu bijwerken?
De apparaten starten opnieuw op wanneer de update is geïnstalleerd.</translation>
    </message>
    <message>
        <source>No device is checked.</source>
        <translation>Er is geen apparaat aangevinkt.</translation>
    </message>
</context>
<context>
    <name>GenConfigFile</name>
    <message>
        <source>Generate Configuration File</source>
        <translation>Configuratiebestand genereren</translation>
    </message>
    <message>
        <source>1. Which device type are you like to setup?</source>
        <translation>1. Welk apparaattype wilt u instellen?</translation>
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
        <translation>2. Is instellingenbeveiliging op uw apparaat ingeschakeld?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Current Settings Password:</source>
        <translation>Huidig instellingenwachtwoord:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Editie:</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Onderwijs</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Zakelijk</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tijdzone:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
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
        <translation>Instellingenwachtwoord wissen:</translation>
    </message>
    <message>
        <source>New Settings Password:</source>
        <translation>Nieuw instellingenwachtwoord:</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Ongewijzigd</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi &amp; Bluetooth:</source>
        <translation>Wifi &amp; Bluetooth activeren:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Beveiliging:</translation>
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
        <translation>Identiteit:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Schermcasting-configuratie</translation>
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
        <translation>AirPlay-code:</translation>
    </message>
    <message>
        <source>Miracast:</source>
        <translation>Miracast:</translation>
    </message>
    <message>
        <source>Miracast PIN:</source>
        <translation>Miracast-pincode:</translation>
    </message>
    <message>
        <source>PIN Required:</source>
        <translation>Pincode vereist:</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Reporting Service:</source>
        <translation>Rapportageservice:</translation>
    </message>
    <message>
        <source>Report Period:</source>
        <translation>Rapportage-interval:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adres:</translation>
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
        <translation>Poortnummer:</translation>
    </message>
    <message>
        <source>ZeloSign Cloud</source>
        <translation>ZeloSign Cloud</translation>
    </message>
    <message>
        <source>Cloud Service:</source>
        <translation>Cloudservice:</translation>
    </message>
    <message>
        <source>Default Web Address (URL)</source>
        <translation>Standaardwebadres (URL)</translation>
    </message>
    <message>
        <source>Web Address (URL):</source>
        <translation>Webadres (URL):</translation>
    </message>
    <message>
        <source>https://signage-cloud.invalid/</source>
        <translation>https://signage-cloud.invalid/</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>Organisatie-ID:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>File Saved successfully.</source>
        <translation>Bestand opgeslagen.</translation>
    </message>
</context>
<context>
    <name>GroupActionsMenu</name>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>Meervoudige selectie</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sorteren op naam</translation>
    </message>
    <message>
        <source>Sort by Device Quantity</source>
        <translation>Sorteren op aantal apparaten</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lijstweergave</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Weergave bewerken</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Alle verborgen items tonen</translation>
    </message>
</context>
<context>
    <name>GroupItemUI</name>
    <message>
        <source>Delete Group.</source>
        <translation>Groep verwijderen.</translation>
    </message>
    <message>
        <source>Edit Group.</source>
        <translation>Groep bewerken.</translation>
    </message>
</context>
<context>
    <name>GroupUI</name>
    <message>
        <source>Add New Group</source>
        <translation>Nieuwe groep toevoegen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Device Filter</source>
        <translation>Apparaatfilter</translation>
    </message>
    <message>
        <source>Devices:</source>
        <translation>Apparaten:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Ruimtenaam</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle apparaten</translation>
    </message>
    <message>
        <source>Devices of this Hub</source>
        <translation>Apparaten van deze hub</translation>
    </message>
    <message>
        <source>Devices of other Hubs</source>
        <translation>Apparaten van andere hubs</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Niet-toegewezen apparaten</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Devices of this Group</source>
        <translation>Apparaten van deze groep</translation>
    </message>
    <message>
        <source>Devices of other Groups</source>
        <translation>Apparaten van andere groepen</translation>
    </message>
    <message>
        <source>Create New Hub</source>
        <translation>Nieuwe hub maken</translation>
    </message>
    <message>
        <source>Create New Group</source>
        <translation>Nieuwe groep maken</translation>
    </message>
    <message>
        <source>Edit Hub</source>
        <translation>Hub bewerken</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Groep bewerken</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Group Name field empty.</source>
        <translation>Het veld Groepsnaam is leeg.</translation>
    </message>
    <message>
        <source>Group already exists.</source>
        <translation>De groep bestaat al.</translation>
    </message>
</context>
<context>
    <name>Group_ComboBoxItemDelegate</name>
    <message>
        <source>Unassigned Devices</source>
        <translation>Niet-toegewezen apparaten</translation>
    </message>
</context>
<context>
    <name>GroupedDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Group Operations</source>
        <translation>Groepsbewerkingen</translation>
    </message>
    <message>
        <source>Not sent: the settings password was refused.</source>
        <translation>Niet verzonden: het instellingenwachtwoord is geweigerd.</translation>
    </message>
    <message>
        <source>Not sent: the device cannot be reached.</source>
        <translation>Niet verzonden: het apparaat is niet bereikbaar.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Verzenden...</translation>
    </message>
    <message>
        <source>No answer from the device.</source>
        <translation>Geen antwoord van het apparaat.</translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Ongeldige bestandsindeling.</translation>
    </message>
</context>
<context>
    <name>InputPassword</name>
    <message>
        <source>Enter Password to Continue</source>
        <translation>Voer het wachtwoord in om door te gaan</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Onthouden</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Wachtwoorden mogen niet leeg zijn. Opnieuw proberen?</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>LocalUpgradeSelectDialog</name>
    <message>
        <source>Select File</source>
        <translation>Bestand selecteren</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Browse&lt;/span&gt;&amp;quot; to select or &lt;span style=&quot; font-weight:600;&quot;&gt;drop&lt;/span&gt; the firmware package here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klik op &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Bladeren&lt;/span&gt;&amp;quot; om het firmwarepakket te selecteren of &lt;span style=&quot; font-weight:600;&quot;&gt;sleep&lt;/span&gt; het hierheen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Taaknaam</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package:</source>
        <translation>%1 apparaat/apparaten worden bijgewerkt naar het volgende firmwarepakket:</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package.</source>
        <translation>%1 apparaat/apparaten worden bijgewerkt naar het volgende firmwarepakket.</translation>
    </message>
    <message>
        <source>Applicable Model</source>
        <translation>Geschikt model</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>Extracting the firmware package...</source>
        <translation>Firmwarepakket uitpakken...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-update</translation>
    </message>
</context>
<context>
    <name>LogoUploader</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Startschermconfiguratie</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Bron:</translation>
    </message>
    <message>
        <source>(256, 256)</source>
        <translation>(256, 256)</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Openen...</translation>
    </message>
    <message>
        <source>Cropped</source>
        <translation>Bijgesneden</translation>
    </message>
    <message>
        <source>Full Sized</source>
        <translation>Volledige grootte</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Doel:</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Hoogte-breedteverhouding vergrendelen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Afbeeldingsbestand openen</translation>
    </message>
    <message>
        <source>Image formats (*.png *.jpg *.jpeg)</source>
        <translation>Afbeeldingsindelingen (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Image file is saved successfully.</source>
        <translation>Het afbeeldingsbestand is opgeslagen.</translation>
    </message>
    <message>
        <source>Failed to save the image file.</source>
        <translation>Het afbeeldingsbestand kan niet worden opgeslagen.</translation>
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
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Afsluiten</translation>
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
        <translation>Verbinding verbroken.</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Verbonden.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Logo is uploaded successfully.</source>
        <translation>Het logo is geüpload.</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Wachtwoord instellen</translation>
    </message>
    <message>
        <source>Upload Reset Password File</source>
        <translation>Bestand voor wachtwoordherstel uploaden</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully.</source>
        <translation>Het bestand voor wachtwoordherstel is geüpload.</translation>
    </message>
    <message>
        <source>Upload Reset Password File is not allowed with online users.</source>
        <translation>Het bestand voor wachtwoordherstel kan niet worden geüpload terwijl er gebruikers online zijn.</translation>
    </message>
    <message>
        <source>Failed to upload Password Reset File.</source>
        <translation>Het bestand voor wachtwoordherstel kan niet worden geüpload.</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Configuratiebestand uploaden</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully.</source>
        <translation>Het configuratiebestand is geüpload.</translation>
    </message>
    <message>
        <source>Upload Configuration File is not allowed with online users.</source>
        <translation>Het configuratiebestand kan niet worden geüpload terwijl er gebruikers online zijn.</translation>
    </message>
    <message>
        <source>Failed to upload Configuration File.</source>
        <translation>Het configuratiebestand kan niet worden geüpload.</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Moderator instellen</translation>
    </message>
    <message>
        <source>Moderators are set successfully.</source>
        <translation>De moderators zijn ingesteld.</translation>
    </message>
    <message>
        <source>Failed to set moderators.</source>
        <translation>De moderators kunnen niet worden ingesteld.</translation>
    </message>
    <message>
        <source>Moderator settings are uploaded successfully.</source>
        <translation>De moderatorinstellingen zijn geüpload.</translation>
    </message>
    <message>
        <source>Failed to upload moderator settings.</source>
        <translation>De moderatorinstellingen kunnen niet worden geüpload.</translation>
    </message>
    <message>
        <source>Moderator settings are downloaded from the device successfully.</source>
        <translation>De moderatorinstellingen zijn van het apparaat gedownload.</translation>
    </message>
    <message>
        <source>Failed to download moderator settings.</source>
        <translation>De moderatorinstellingen kunnen niet worden gedownload.</translation>
    </message>
    <message>
        <source>Reset successfully.</source>
        <translation>Reset voltooid.</translation>
    </message>
    <message>
        <source>Device Name is changed successfully.</source>
        <translation>De apparaatnaam is gewijzigd.</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>Volledige reset</translation>
    </message>
    <message>
        <source>Failed to Full Restart.</source>
        <translation>Volledig opnieuw opstarten mislukt.</translation>
    </message>
    <message>
        <source>Quick Reset</source>
        <translation>Snelle reset</translation>
    </message>
    <message>
        <source>Failed to Quick Restart.</source>
        <translation>Snel opnieuw opstarten mislukt.</translation>
    </message>
    <message>
        <source>Failed to set Device Name.</source>
        <translation>De apparaatnaam kan niet worden ingesteld.</translation>
    </message>
    <message>
        <source>Network is configured successfully.</source>
        <translation>Het netwerk is geconfigureerd.</translation>
    </message>
    <message>
        <source>Failed to configure WiFi.</source>
        <translation>Wifi kan niet worden geconfigureerd.</translation>
    </message>
    <message>
        <source>Configuring WiFi, please wait ...</source>
        <translation>Wifi wordt geconfigureerd, even geduld...</translation>
    </message>
    <message>
        <source>Password is changed successfully.</source>
        <translation>Het wachtwoord is gewijzigd.</translation>
    </message>
    <message>
        <source>Failed to set Password.</source>
        <translation>Het wachtwoord kan niet worden ingesteld.</translation>
    </message>
    <message>
        <source>Password is removed successfully.</source>
        <translation>Het wachtwoord is verwijderd.</translation>
    </message>
    <message>
        <source>Failed to remove Password.</source>
        <translation>Het wachtwoord kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Password already exists.</source>
        <translation>Het wachtwoord bestaat al.</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmware-update</translation>
    </message>
    <message>
        <source>Display is configured successfully.</source>
        <translation>Het beeldscherm is geconfigureerd.</translation>
    </message>
    <message>
        <source>Failed to configure Display.</source>
        <translation>Het beeldscherm kan niet worden geconfigureerd.</translation>
    </message>
    <message>
        <source>Configuring Display, please wait ...</source>
        <translation>Beeldscherm wordt geconfigureerd, even geduld...</translation>
    </message>
    <message>
        <source>Failed to connect to Upgrade Service.</source>
        <translation>Kan geen verbinding maken met de updateservice.</translation>
    </message>
    <message>
        <source>No permission.</source>
        <translation>Geen toestemming.</translation>
    </message>
    <message>
        <source>Sorry, something went wrong.</source>
        <translation>Er is helaas iets misgegaan.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Action canceled.</source>
        <translation>Actie geannuleerd.</translation>
    </message>
    <message>
        <source>Start synchronization.</source>
        <translation>Synchronisatie gestart.</translation>
    </message>
    <message>
        <source>Synchronization finished.</source>
        <translation>Synchronisatie voltooid.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Waiting for network connection...</source>
        <translation>Wachten op netwerkverbinding...</translation>
    </message>
    <message>
        <source>Moderator settings are removed successfully.</source>
        <translation>De moderatorinstellingen zijn verwijderd.</translation>
    </message>
    <message>
        <source>Password doesn&apos;t match.</source>
        <translation>De wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>System is busy.</source>
        <translation>Het systeem is bezet.</translation>
    </message>
    <message>
        <source>Open Moderator Settings File</source>
        <translation>Bestand met moderatorinstellingen openen</translation>
    </message>
    <message>
        <source>ZeloBeam Moderator Credentials (*.zbmc)</source>
        <translation>ZeloBeam-moderatorreferenties (*.zbmc)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Bestand lezen</translation>
    </message>
    <message>
        <source>Create File</source>
        <translation>Bestand maken</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Kan bestand niet openen:
%1</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Kan bestand niet maken</translation>
    </message>
    <message>
        <source>Save Log file</source>
        <translation>Logbestand opslaan</translation>
    </message>
    <message>
        <source>*.log</source>
        <translation>*.log</translation>
    </message>
    <message>
        <source>Zelo Auto Configuration File (*.xml)</source>
        <translation>Zelo-bestand voor automatische configuratie (*.xml)</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>Binair (*.bin)</translation>
    </message>
    <message>
        <source>Login successfully</source>
        <translation>Aanmelden geslaagd</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Aanmelden mislukt</translation>
    </message>
    <message>
        <source>Login timeout, please check the network settings</source>
        <translation>Time-out bij aanmelden, controleer de netwerkinstellingen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinding maken</translation>
    </message>
    <message>
        <source>Password must be between 8-12 characters, and must contain an uppercase letter (A-Z), a lowercase letter (a-z) and a number (0-9).</source>
        <translation>Het wachtwoord moet 8 tot 12 tekens lang zijn en een hoofdletter (A-Z), een kleine letter (a-z) en een cijfer (0-9) bevatten.</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Wachtwoorden mogen niet leeg zijn. Opnieuw proberen?</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Wifi-MAC-adres</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN-MAC-adres</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>Failed to sync data with the Backend Server</source>
        <translation>Kan gegevens niet synchroniseren met de back-endserver</translation>
    </message>
    <message>
        <source>Change pincode setting is not allowed for online users</source>
        <translation>Het wijzigen van de pincode-instelling is niet toegestaan voor online gebruikers</translation>
    </message>
    <message>
        <source>Failed to connect to the Backend Server</source>
        <translation>Kan geen verbinding maken met de back-endserver</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Verificatiefout</translation>
    </message>
    <message>
        <source>You must restart the program to apply these changes.</source>
        <translation>U moet het programma opnieuw starten om deze wijzigingen toe te passen.</translation>
    </message>
    <message>
        <source>Group Name must NOT contains &quot;|&quot; character</source>
        <translation>De groepsnaam mag het teken &quot;|&quot; NIET bevatten</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Klik om te bewerken</translation>
    </message>
    <message>
        <source>User Name can&apos;t be empty</source>
        <translation>De gebruikersnaam mag niet leeg zijn</translation>
    </message>
    <message>
        <source>IP address is incorrect. Please enter again.</source>
        <translation>Het IP-adres is onjuist. Voer het opnieuw in.</translation>
    </message>
    <message>
        <source>Invalid access</source>
        <translation>Ongeldige toegang</translation>
    </message>
    <message>
        <source>You must restart the program and login again</source>
        <translation>U moet het programma opnieuw starten en opnieuw aanmelden</translation>
    </message>
    <message>
        <source>Data Conflict</source>
        <translation>Gegevensconflict</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>In behandeling</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Downloaden mislukt</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Bezig met uploaden</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>DB-server inschakelen</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>%1 Zelo. All rights reserved.</source>
        <translation>%1 Zelo. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>zo</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>za</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>Please select at least one day.</source>
        <translation>Selecteer ten minste één dag.</translation>
    </message>
    <message>
        <source>Turn-on time should be ahead of turn-off time.</source>
        <translation>De inschakeltijd moet vóór de uitschakeltijd liggen.</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Slaaptimer</translation>
    </message>
    <message>
        <source>DB Server Access Mode</source>
        <translation>Toegangsmodus DB-server</translation>
    </message>
    <message>
        <source>Someone is connecting to the device. Please try again when nobody is online.</source>
        <translation>Er maakt iemand verbinding met het apparaat. Probeer het opnieuw wanneer niemand online is.</translation>
    </message>
    <message>
        <source>Sleep Timer has been set up  successfully.</source>
        <translation>De slaaptimer is ingesteld.</translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation>Bezig.</translation>
    </message>
    <message>
        <source>Device is asleep. Please try again after device is awake.</source>
        <translation>Het apparaat staat in de slaapstand. Probeer het opnieuw wanneer het apparaat actief is.</translation>
    </message>
    <message>
        <source>SSID can&apos;t be empty</source>
        <translation>De SSID mag niet leeg zijn</translation>
    </message>
    <message>
        <source>SSID is too long</source>
        <translation>De SSID is te lang</translation>
    </message>
    <message>
        <source>Password must have at least %1 characters</source>
        <translation>Het wachtwoord moet ten minste %1 tekens bevatten</translation>
    </message>
    <message>
        <source>Try again?</source>
        <translation>Opnieuw proberen?</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identiteit</translation>
    </message>
    <message>
        <source>Password is entered incorrectly three times.</source>
        <translation>Het wachtwoord is drie keer onjuist ingevoerd.</translation>
    </message>
    <message>
        <source>Configure Protection</source>
        <translation>Beveiliging configureren</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Beveiliging uitschakelen</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Beveiliging inschakelen</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>Lokaal behouden</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Slideshow Configuration</source>
        <translation>Diavoorstellingconfiguratie</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1 is sleeping</source>
        <translation>%1 staat in de slaapstand</translation>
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
        <translation>Dubbelklik om het beeldscherm in te schakelen</translation>
    </message>
    <message>
        <source>Double click to turn off the display</source>
        <translation>Dubbelklik om het beeldscherm uit te schakelen</translation>
    </message>
    <message>
        <source>Do you want to turn on the display for %1?</source>
        <translation>Wilt u het beeldscherm van %1 inschakelen?</translation>
    </message>
    <message>
        <source>Do you want to turn off the display for %1?</source>
        <translation>Wilt u het beeldscherm van %1 uitschakelen?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Settings Protection Enabled</source>
        <translation>Instellingenbeveiliging ingeschakeld</translation>
    </message>
    <message>
        <source>Settings Protection Disabled</source>
        <translation>Instellingenbeveiliging uitgeschakeld</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Onderwijs</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Zakelijk</translation>
    </message>
    <message>
        <source>Your software needs to be upgraded to work with this Zelo device.</source>
        <translation>Uw software moet worden bijgewerkt om met dit Zelo-apparaat te werken.</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Wifi configureren</translation>
    </message>
    <message>
        <source>Please turn on WiFi before configuring</source>
        <translation>Schakel wifi in voordat u configureert</translation>
    </message>
    <message>
        <source>Turn on WiFi</source>
        <translation>Wifi inschakelen</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Wifi uitschakelen</translation>
    </message>
    <message>
        <source>Open Routing Config File</source>
        <translation>Routeringsconfiguratiebestand openen</translation>
    </message>
    <message>
        <source>Routing Config File is opened succesfully.</source>
        <translation>Het routeringsconfiguratiebestand is geopend.</translation>
    </message>
    <message>
        <source>ZeloBeam Routing Config (*.zbrc)</source>
        <translation>ZeloBeam-routeringsconfiguratie (*.zbrc)</translation>
    </message>
    <message>
        <source>Save Routing Config File</source>
        <translation>Routeringsconfiguratiebestand opslaan</translation>
    </message>
    <message>
        <source>Routing status retrieving...</source>
        <translation>Routeringsstatus ophalen...</translation>
    </message>
    <message>
        <source>Routing status retrieve failed.</source>
        <translation>Ophalen van routeringsstatus mislukt.</translation>
    </message>
    <message>
        <source>Failed to load from device.</source>
        <translation>Laden vanaf apparaat mislukt.</translation>
    </message>
    <message>
        <source>Failed to restore device default.</source>
        <translation>Herstellen van apparaatstandaard mislukt.</translation>
    </message>
    <message>
        <source>Upload Failed.</source>
        <translation>Uploaden mislukt.</translation>
    </message>
    <message>
        <source>Upload Routing Config File</source>
        <translation>Routeringsconfiguratiebestand uploaden</translation>
    </message>
    <message>
        <source>Group Options Menu</source>
        <translation>Menu groepsopties</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Slaapstand</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>%1 Groups Selected</source>
        <translation>%1 groepen geselecteerd</translation>
    </message>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Dubbelklik om te bewerken.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Alle verborgen items tonen</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Niet ondersteund</translation>
    </message>
    <message>
        <source>Discard Duplicate Devices</source>
        <translation>Dubbele apparaten negeren</translation>
    </message>
    <message>
        <source>No duplicate device found</source>
        <translation>Geen dubbel apparaat gevonden</translation>
    </message>
    <message>
        <source>%1 duplicate device(s) found</source>
        <translation>%1 dubbel(e) apparaat/apparaten gevonden</translation>
    </message>
    <message>
        <source>Push Firmware</source>
        <translation>Firmware pushen</translation>
    </message>
    <message>
        <source>Keeping the temporary files will eliminate the need to extract this firmware package again. Do you want to keep them?</source>
        <translation>Als u de tijdelijke bestanden bewaart, hoeft dit firmwarepakket niet opnieuw te worden uitgepakt. Wilt u ze bewaren?</translation>
    </message>
    <message>
        <source>Are you sure to cancel the firmware update?
Cancellation will not affect any in-progress updates.</source>
        <translation>Weet u zeker dat u de firmware-update wilt annuleren?
Annuleren heeft geen invloed op updates die al bezig zijn.</translation>
    </message>
    <message>
        <source>Zelo Upgrade Package (*.zpkg)</source>
        <translation>Zelo-updatepakket (*.zpkg)</translation>
    </message>
    <message>
        <source>Exceeded maximum 1000 quantity of updating devices, please try again.</source>
        <translation>Het maximum van 1000 bij te werken apparaten is overschreden, probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The selected file is an invalid firmware package. Please select again.</source>
        <translation>Het geselecteerde bestand is geen geldig firmwarepakket. Selecteer opnieuw.</translation>
    </message>
    <message>
        <source>Updating %1 device(s) to version %2</source>
        <translation>%1 apparaat/apparaten bijwerken naar versie %2</translation>
    </message>
    <message>
        <source>%1 device(s) are updated successfully.</source>
        <translation>%1 apparaat/apparaten zijn bijgewerkt.</translation>
    </message>
    <message>
        <source>Verifying the firmware package.</source>
        <translation>Firmwarepakket verifiëren.</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Firmware-update bezig...</translation>
    </message>
    <message>
        <source>Firmware update completed successfully.</source>
        <translation>Firmware-update voltooid.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>Firmware-update mislukt.</translation>
    </message>
    <message>
        <source>The firmware package is incompatible with the device.</source>
        <translation>Het firmwarepakket is niet compatibel met het apparaat.</translation>
    </message>
    <message>
        <source>Failed to connect to device.</source>
        <translation>Kan geen verbinding maken met het apparaat.</translation>
    </message>
    <message>
        <source>The firmware package is corrupted or invalid.</source>
        <translation>Het firmwarepakket is beschadigd of ongeldig.</translation>
    </message>
    <message>
        <source>Failed to start firmware update.</source>
        <translation>Kan de firmware-update niet starten.</translation>
    </message>
    <message>
        <source>Failed to cancel firmware update.</source>
        <translation>Kan de firmware-update niet annuleren.</translation>
    </message>
    <message>
        <source>Failed to complete firmware update.</source>
        <translation>Kan de firmware-update niet voltooien.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Bijgewerkt</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Resterend</translation>
    </message>
    <message>
        <source>Failed to write to your computer storage.</source>
        <translation>Kan niet naar de opslag van uw computer schrijven.</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>Onvoldoende schijfruimte.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Even geduld...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Does your device have Settings Lock Enabled?</source>
        <translation>Is instellingenvergrendeling op uw apparaat ingeschakeld?</translation>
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
        <translation>Hublijst</translation>
    </message>
    <message>
        <source>ZP Live Session</source>
        <translation>ZP Live-sessie</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sessie starten</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Sessie stoppen</translation>
    </message>
    <message>
        <source>Please select a source to start ZP Live Session</source>
        <translation>Selecteer een bron om de ZP Live-sessie te starten</translation>
    </message>
    <message>
        <source>Data on Fleet Console and the devices indicates conflicting Hub configuration.</source>
        <translation>De gegevens in Fleet Console en op de apparaten wijzen op een tegenstrijdige hubconfiguratie.</translation>
    </message>
    <message>
        <source>Failed to start Session</source>
        <translation>Kan de sessie niet starten</translation>
    </message>
    <message>
        <source>Failed to stop Session</source>
        <translation>Kan de sessie niet stoppen</translation>
    </message>
    <message>
        <source>Failed to update Hub</source>
        <translation>Kan de hub niet bijwerken</translation>
    </message>
    <message>
        <source>Double click to set Moderator</source>
        <translation>Dubbelklik om de moderator in te stellen</translation>
    </message>
    <message>
        <source>Double click to set source of ZP Live Session</source>
        <translation>Dubbelklik om de bron van de ZP Live-sessie in te stellen</translation>
    </message>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Dubbele records samenvoegen</translation>
    </message>
    <message>
        <source>%1 duplicated record(s) are found, Do you want to merge them?</source>
        <translation>%1 dubbel(e) record(s) gevonden. Wilt u ze samenvoegen?</translation>
    </message>
    <message>
        <source>No duplicated record(s) are found.</source>
        <translation>Geen dubbele records gevonden.</translation>
    </message>
    <message>
        <source>Duplicated record(s) are merged successfully.</source>
        <translation>Dubbele records zijn samengevoegd.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Invalid Organization ID</source>
        <translation>Ongeldige organisatie-ID</translation>
    </message>
    <message>
        <source>Password must be between 4 to 12 characters, and contain letters, numbers or symbols.</source>
        <translation>Het wachtwoord moet 4 tot 12 tekens lang zijn en letters, cijfers of symbolen bevatten.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Online gebruikers</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activiteit</translation>
    </message>
    <message>
        <source>Device is added successfully</source>
        <translation>Het apparaat is toegevoegd</translation>
    </message>
    <message>
        <source>Device is replaced successfully</source>
        <translation>Het apparaat is vervangen</translation>
    </message>
    <message>
        <source>Not enough space in device storage</source>
        <translation>Onvoldoende opslagruimte op het apparaat</translation>
    </message>
    <message>
        <source>Failed to add device</source>
        <translation>Kan het apparaat niet toevoegen</translation>
    </message>
    <message>
        <source>Failed to replace device</source>
        <translation>Kan het apparaat niet vervangen</translation>
    </message>
    <message>
        <source>In-use : %1 User(s)</source>
        <translation>In gebruik: %1 gebruiker(s)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Please use ZeloSign Cloud to manage signage features of this device.</source>
        <translation>Gebruik ZeloSign Cloud om de signage-functies van dit apparaat te beheren.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Ongewijzigd</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Firmware update is in progress. Please wait for its completion.</source>
        <translation>Er wordt een firmware-update uitgevoerd. Wacht tot deze is voltooid.</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>ZeloBeam opnieuw opstarten</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Opnieuw opstarten</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Nu opnieuw opstarten</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Dagelijks automatisch opnieuw opstarten</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Failed to load file</source>
        <translation>Kan het bestand niet laden</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>Bestand opgeslagen.</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>Kan het bestand niet opslaan.</translation>
    </message>
    <message>
        <source>Zelo Fleet Console Device List (*.xml)</source>
        <translation>Zelo Fleet Console-apparatenlijst (*.xml)</translation>
    </message>
    <message>
        <source>Import Device List</source>
        <translation>Apparatenlijst importeren</translation>
    </message>
    <message>
        <source>Export Device List</source>
        <translation>Apparatenlijst exporteren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>%1 device(s) are imported successfully.</source>
        <translation>%1 apparaat/apparaten zijn geïmporteerd.</translation>
    </message>
    <message>
        <source>%1 device(s) are skipped due to duplications.</source>
        <translation>%1 apparaat/apparaten zijn overgeslagen vanwege duplicaten.</translation>
    </message>
    <message>
        <source>Failed to import existing devices.</source>
        <translation>Kan bestaande apparaten niet importeren.</translation>
    </message>
    <message>
        <source>Failed to import due to errors in the device file.</source>
        <translation>Importeren mislukt vanwege fouten in het apparatenbestand.</translation>
    </message>
    <message>
        <source>%1 device(s) are exported successfully.</source>
        <translation>%1 apparaat/apparaten zijn geëxporteerd.</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Blauwlichtfilter</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Startscherm configureren</translation>
    </message>
    <message>
        <source>Configure Background</source>
        <translation>Achtergrond configureren</translation>
    </message>
    <message>
        <source>Home Screen Configuration</source>
        <translation>Startschermconfiguratie</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Background images: upload in progress</source>
        <translation>Achtergrondafbeeldingen: uploaden bezig</translation>
    </message>
    <message>
        <source>Wound you like to cancel the upload?</source>
        <translation>Wilt u het uploaden annuleren?</translation>
    </message>
    <message>
        <source>If you want to apply another settings, please wait util the current upload is done.</source>
        <translation>Als u andere instellingen wilt toepassen, wacht dan tot het huidige uploaden is voltooid.</translation>
    </message>
    <message>
        <source>Wound you like to cancel current upload and make a new settings?</source>
        <translation>Wilt u het huidige uploaden annuleren en nieuwe instellingen opgeven?</translation>
    </message>
    <message>
        <source>Please enter password to get more Signage information</source>
        <translation>Voer het wachtwoord in om meer signage-informatie te krijgen</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Meer...</translation>
    </message>
    <message>
        <source>Device is offline.</source>
        <translation>Het apparaat is offline.</translation>
    </message>
    <message>
        <source>The Device is locked</source>
        <translation>Het apparaat is vergrendeld</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <source>Recommanded dimensions: %1</source>
        <translation>Aanbevolen afmetingen: %1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-update</translation>
    </message>
    <message>
        <source>Please make sure RS232 cable is installed properly between the OPS module and the LCD panel.</source>
        <translation>Controleer of de RS232-kabel correct is aangesloten tussen de OPS-module en het LCD-paneel.</translation>
    </message>
    <message>
        <source>RFID Login</source>
        <translation>RFID-aanmelding</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>RFID-aanmelding instellen</translation>
    </message>
    <message>
        <source>Duplicate tag ID.</source>
        <translation>Dubbele tag-ID.</translation>
    </message>
    <message>
        <source>Plug in your RFID reader. If you have installed before please replug in again.</source>
        <translation>Sluit uw RFID-lezer aan. Als deze al eerder was geïnstalleerd, koppel hem dan los en sluit hem opnieuw aan.</translation>
    </message>
    <message>
        <source>Detecting the RFID reader ...</source>
        <translation>RFID-lezer detecteren...</translation>
    </message>
    <message>
        <source>Following device will be submitted</source>
        <translation>Het volgende apparaat wordt verzonden</translation>
    </message>
    <message>
        <source>The following device already existed</source>
        <translation>Het volgende apparaat bestaat al</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Bezig met downloaden</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Downloaden voltooid.</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>%1 record(s) are imported successfully.</source>
        <translation>%1 record(s) zijn geïmporteerd.</translation>
    </message>
    <message>
        <source>%1 record(s) are skipped due to duplications.</source>
        <translation>%1 record(s) zijn overgeslagen vanwege duplicaten.</translation>
    </message>
    <message>
        <source>No available records found.</source>
        <translation>Geen beschikbare records gevonden.</translation>
    </message>
    <message>
        <source>This would replace all current lists and be unable to recover. Are you sure to continue?</source>
        <translation>Hiermee worden alle huidige lijsten vervangen en kunnen ze niet worden hersteld. Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Are you sure to remove all current RFID login list?</source>
        <translation>Weet u zeker dat u de volledige huidige RFID-aanmeldlijst wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure to clear all RFID data and reader(s) from all devices?</source>
        <translation>Weet u zeker dat u alle RFID-gegevens en -lezers van alle apparaten wilt wissen?</translation>
    </message>
    <message>
        <source>Please add the RFID reader.</source>
        <translation>Voeg de RFID-lezer toe.</translation>
    </message>
    <message>
        <source>Update to device</source>
        <translation>Bijwerken op apparaat</translation>
    </message>
    <message>
        <source>Failed to export the RFID login list.</source>
        <translation>Kan de RFID-aanmeldlijst niet exporteren.</translation>
    </message>
    <message>
        <source>Failed to remove the RFID login list.</source>
        <translation>Kan de RFID-aanmeldlijst niet verwijderen.</translation>
    </message>
    <message>
        <source>Failed to clear device(s).</source>
        <translation>Kan apparaat/apparaten niet wissen.</translation>
    </message>
    <message>
        <source>Failed to update device(s).</source>
        <translation>Kan apparaat/apparaten niet bijwerken.</translation>
    </message>
    <message>
        <source>The RFID tag ID can not be empty.</source>
        <translation>De RFID-tag-ID mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The above list is allowed to lock or unlock screen with the RFID Reader.</source>
        <translation>Met de bovenstaande lijst kan het scherm met de RFID-lezer worden vergrendeld of ontgrendeld.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Aankondiging</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wordt afgespeeld</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Message cannot be empty.</source>
        <translation>Het bericht mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>De naam bestaat al.</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Ruimtenaam</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Geen wachtwoord</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Schermvergrendeling</translation>
    </message>
    <message>
        <source>Room name can not be empty.</source>
        <translation>De ruimtenaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Device Name field is empty.</source>
        <translation>Het veld Apparaatnaam is leeg.</translation>
    </message>
    <message>
        <source>IP Address already exists.</source>
        <translation>Het IP-adres bestaat al.</translation>
    </message>
    <message>
        <source>Configure Screen Lock</source>
        <translation>Schermvergrendeling configureren</translation>
    </message>
    <message>
        <source>Applying sleep timer settings may turn off autoplay, do you want to continue?</source>
        <translation>Het toepassen van de slaaptimerinstellingen kan automatisch afspelen uitschakelen. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Applying autoplay settings may turn off the sleep timer feature, do you want to continue?</source>
        <translation>Het toepassen van de instellingen voor automatisch afspelen kan de slaaptimer uitschakelen. Wilt u doorgaan?</translation>
    </message>
</context>
<context>
    <name>ModeratorCredentialsUI</name>
    <message>
        <source>Load ...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Laden vanaf apparaat</translation>
    </message>
    <message>
        <source>Remove (Device Side)</source>
        <translation>Verwijderen (op apparaat)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>RFID Login List</source>
        <translation>RFID-aanmeldlijst</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Inhoud:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>This device does not support RFID login lists.</source>
        <translation>Dit apparaat ondersteunt geen RFID-aanmeldlijsten.</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Leverancier-ID</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Product-ID</translation>
    </message>
    <message>
        <source>Tag ID</source>
        <translation>Tag-ID</translation>
    </message>
    <message>
        <source>Moderator Credentials</source>
        <translation>Moderatorreferenties</translation>
    </message>
    <message>
        <source>%1 saved line(s) could not be read; the old lists are kept as .bak files.</source>
        <translation>%1 opgeslagen regel(s) kunnen niet worden gelezen; de oude lijsten worden bewaard als .bak-bestanden.</translation>
    </message>
    <message>
        <source>Save Moderator Settings</source>
        <translation>Moderatorinstellingen opslaan</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Bestand schrijven</translation>
    </message>
    <message>
        <source>Moderator settings are saved successfully.</source>
        <translation>De moderatorinstellingen zijn opgeslagen.</translation>
    </message>
    <message>
        <source>%1 line(s) could not be read.</source>
        <translation>%1 regel(s) kunnen niet worden gelezen.</translation>
    </message>
    <message>
        <source>Moderator settings are opened successfully.</source>
        <translation>De moderatorinstellingen zijn geopend.</translation>
    </message>
    <message>
        <source>Commas and line breaks cannot be stored in the list.</source>
        <translation>Komma&apos;s en regeleinden kunnen niet in de lijst worden opgeslagen.</translation>
    </message>
    <message>
        <source>Password should have 4 ~ 24 characters or digits.</source>
        <translation>Het wachtwoord moet uit 4 tot 24 letters of cijfers bestaan.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Not sent to: %1</source>
        <translation>Niet verzonden naar: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System Preferences</source>
        <translation>Systeemvoorkeuren</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Poortnummer:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Reset to Default Value.</source>
        <translation>Standaardwaarde herstellen.</translation>
    </message>
    <message>
        <source>Auto IP Correction by Device Discovery</source>
        <translation>Automatische IP-correctie via apparaatdetectie</translation>
    </message>
    <message>
        <source>DB Server</source>
        <translation>DB-server</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>DB-server inschakelen</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>(Default port : 8080)</source>
        <translation>(Standaardpoort: 8080)</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Aanmelden als huidige gebruiker</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>RESTfulReq</name>
    <message>
        <source>The value of %1 cannot contain the character &quot;&amp;&quot;.</source>
        <translation>De waarde van %1 mag het teken &quot;&amp;&quot; niet bevatten.</translation>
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
        <translation>Zoeken naar Zelo-apparaten die aan deze computer rapporteren...</translation>
    </message>
    <message>
        <source>Note:&quot;Reporting Service&quot; on Zelo devices should be enabled properly.</source>
        <translation>Opmerking: &quot;Rapportageservice&quot; moet correct zijn ingeschakeld op de Zelo-apparaten.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Wifi-MAC-adres</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN-MAC-adres</translation>
    </message>
    <message>
        <source>WIFI Mode</source>
        <translation>Wifimodus</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI IP Address</source>
        <translation>Wifi-IP-adres</translation>
    </message>
    <message>
        <source>LAN IP Address</source>
        <translation>LAN-IP-adres</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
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
        <translation>Dagelijks automatisch opnieuw opstarten</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Reboot daily at</source>
        <translation>Dagelijks opnieuw opstarten om</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>RfidCredentialsActionsMenu</name>
    <message>
        <source>Import from ...</source>
        <translation>Importeren uit...</translation>
    </message>
    <message>
        <source>Load from device</source>
        <translation>Laden vanaf apparaat</translation>
    </message>
    <message>
        <source>Export to ...</source>
        <translation>Exporteren naar...</translation>
    </message>
    <message>
        <source>Remove login list</source>
        <translation>Aanmeldlijst verwijderen</translation>
    </message>
    <message>
        <source>Clear device</source>
        <translation>Apparaat wissen</translation>
    </message>
</context>
<context>
    <name>RfidReaderActionsButton</name>
    <message>
        <source>RFID Readers </source>
        <translation>RFID-lezers </translation>
    </message>
    <message>
        <source>New RFID Reader</source>
        <translation>Nieuwe RFID-lezer</translation>
    </message>
</context>
<context>
    <name>RoutingTableConfig</name>
    <message>
        <source>Network Routing</source>
        <translation>Netwerkroutering</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Laden vanaf apparaat</translation>
    </message>
    <message>
        <source>Restore Device Default</source>
        <translation>Apparaatstandaard herstellen</translation>
    </message>
    <message>
        <source>Remove Rules</source>
        <translation>Regels verwijderen</translation>
    </message>
    <message>
        <source>Add Rules</source>
        <translation>Regels toevoegen</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Inhoud:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Bestemming</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Netmasker</translation>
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
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>System Console Output</source>
        <translation>Uitvoer systeemconsole</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Bestand schrijven</translation>
    </message>
    <message>
        <source>Routing Config File is saved successfully.</source>
        <translation>Het routeringsconfiguratiebestand is opgeslagen.</translation>
    </message>
</context>
<context>
    <name>SetPassword</name>
    <message>
        <source>Set Password</source>
        <translation>Wachtwoord instellen</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>Oud wachtwoord</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SetSettingsProtection</name>
    <message>
        <source>Settings Protection</source>
        <translation>Instellingenbeveiliging</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Beveiliging uitschakelen</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Beveiliging inschakelen</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Startschermconfiguratie</translation>
    </message>
    <message>
        <source>Show Global Status</source>
        <translation>Algemene status tonen</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle apparaten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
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
        <translation>Niet-toegewezen apparaat</translation>
    </message>
    <message>
        <source>Group List</source>
        <translation>Groepenlijst</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>Shown in full screen</source>
        <translation>Weergegeven op volledig scherm</translation>
    </message>
    <message>
        <source>Preload</source>
        <translation>Vooraf laden</translation>
    </message>
    <message>
        <source>Video 1: Product Introduction</source>
        <translation>Video 1: Productintroductie</translation>
    </message>
    <message>
        <source>Video 2: Setup Guide</source>
        <translation>Video 2: Installatiehandleiding</translation>
    </message>
    <message>
        <source>Picture 1: Overview</source>
        <translation>Afbeelding 1: Overzicht</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Picture 2: First time using ZeloARC </source>
        <translation>Afbeelding 2: ZeloARC voor het eerst gebruiken </translation>
    </message>
    <message>
        <source>Picture 3: Joining the meeting</source>
        <translation>Afbeelding 3: Deelnemen aan de vergadering</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Door gebruiker gedefinieerd</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Videostream</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Name / URL</source>
        <translation>Naam / URL</translation>
    </message>
    <message>
        <source> Duration </source>
        <translation> Duur </translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Bestanden openen</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</source>
        <translation>Ondersteunde bestandsindelingen (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Couldn&apos;t open index.xml</source>
        <translation>Kan index.xml niet openen</translation>
    </message>
    <message>
        <source>Copying File</source>
        <translation>Bestand kopiëren</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <source>File Transfer Progress</source>
        <translation>Voortgang overdracht</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totaal:</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>Geslaagd:</translation>
    </message>
    <message>
        <source>Fail:</source>
        <translation>Mislukt:</translation>
    </message>
    <message>
        <source>Cancel:</source>
        <translation>Geannuleerd:</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Device Discovery</source>
        <translation>Apparaatdetectie</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-update</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Aankondiging</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>VerInfo</source>
        <translation>VerInfo</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Nieuwe versie</translation>
    </message>
    <message>
        <source>There&apos;s a new version of this app available.</source>
        <translation>Er is een nieuwe versie van deze app beschikbaar.</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>A newer version of ZeloDesk is available:</source>
        <translation>Er is een nieuwere versie van ZeloDesk beschikbaar:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>is downloaded.</source>
        <translation>is gedownload.</translation>
    </message>
    <message>
        <source>Click on Install to install this new software.</source>
        <translation>Klik op Installeren om deze nieuwe software te installeren.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Bezig met downloaden</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Installation will stop your current ZDK. Do you want to continue?</source>
        <translation>De installatie stopt uw huidige ZDK. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the software upgrade?</source>
        <translation>Weet u zeker dat u de software-update wilt afbreken?</translation>
    </message>
</context>
<context>
    <name>UploadConfigConfirm</name>
    <message>
        <source>Forget Password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message>
        <source>Please contact the manufacturer for a password reset file (ZeloPasswordReset.bin).</source>
        <translation>Neem contact op met de fabrikant voor een bestand voor wachtwoordherstel (ZeloPasswordReset.bin).</translation>
    </message>
    <message>
        <source>Click the Reset button below to upload the ZeloPasswordReset.bin file to reset the password.</source>
        <translation>Klik hieronder op de knop Resetten om het bestand ZeloPasswordReset.bin te uploaden en het wachtwoord te resetten.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domein</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Bevoegdheid</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Apparaatbeheer</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>DB Server data access</source>
        <translation>Gegevenstoegang DB-server</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Wachtwoord instellen</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Exclusief</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Openbaar</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToIndependentUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Wifi configureren</translation>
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
        <translation>Wifi-hotspot inschakelen</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>LAN-wifi-hotspotroutering inschakelen</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Verbinden met wifi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identiteit</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Wifi configureren</translation>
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
        <translation>Miracast-modus</translation>
    </message>
    <message>
        <source>Enable WiFi Hotspot</source>
        <translation>Wifi-hotspot inschakelen</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>LAN-wifi-hotspotroutering inschakelen</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Verbinden met wifi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identiteit</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Use Hotspot if connection fails</source>
        <translation>Hotspot gebruiken als verbinding mislukt</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Wifi uitschakelen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Do you want to exit this program?
</source>
        <translation>Wilt u dit programma afsluiten?
</translation>
    </message>
</context>
<context>
    <name>ZpAlertConfigDialog</name>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tekengrootte</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation>Van rechts naar links</translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation>Van links naar rechts</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>0/512</source>
        <translation>0/512</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ZpAlertUI</name>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Ruimtenaam</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activiteit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Some saved announcements could not be read. Saving keeps a copy of the file.</source>
        <translation>Sommige opgeslagen aankondigingen kunnen niet worden gelezen. Bij het opslaan wordt een kopie van het bestand bewaard.</translation>
    </message>
</context>
<context>
    <name>ZpLiveHubDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sessie starten</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Sessie stoppen</translation>
    </message>
    <message>
        <source>Master Unit</source>
        <translation>Hoofdeenheid</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Ruimtenaam</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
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
        <translation>ZP Live-spiegelen</translation>
    </message>
</context>
<context>
    <name>__ModeratorCredentialsUI::_RfidReaderActionsWidget</name>
    <message>
        <source>New RFID Reader</source>
        <translation>Nieuwe RFID-lezer</translation>
    </message>
</context>
<context>
    <name>__MyTableWidget::_ColumnViewHandler</name>
    <message>
        <source>List View</source>
        <translation>Lijstweergave</translation>
    </message>
</context>
<context>
    <name>audioconfig</name>
    <message>
        <source>Audio Output</source>
        <translation>Audio-uitvoer</translation>
    </message>
    <message>
        <source>Auto Detection</source>
        <translation>Automatische detectie</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>USB Speaker</source>
        <translation>USB-luidspreker</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Overige</translation>
    </message>
    <message>
        <source>Panel Speaker</source>
        <translation>Paneelluidspreker</translation>
    </message>
    <message>
        <source>Bluetooth Speaker</source>
        <translation>Bluetooth-luidspreker</translation>
    </message>
    <message>
        <source>Line out</source>
        <translation>Lijnuitgang</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>Audiosamplefrequentie</translation>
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
        <translation>Slaaptimer</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Elke</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>zo</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>za</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>Inschakelen:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>Uitschakelen:</translation>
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
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Ruimtenaam</translation>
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
        <translation>Vergader-ID</translation>
    </message>
    <message>
        <source>OWNCONF</source>
        <translation>OWNCONF</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-code</translation>
    </message>
    <message>
        <source>Native Mirroring Info</source>
        <translation>Info native spiegelen</translation>
    </message>
    <message>
        <source>Signage Info</source>
        <translation>Signage-info</translation>
    </message>
    <message>
        <source>How-to Present</source>
        <translation>Hoe presenteren</translation>
    </message>
    <message>
        <source>Kickstick Dongle</source>
        <translation>Kickstick Dongle</translation>
    </message>
    <message>
        <source>ZeloBeam App</source>
        <translation>ZeloBeam-app</translation>
    </message>
    <message>
        <source>Using web browser</source>
        <translation>Via webbrowser</translation>
    </message>
    <message>
        <source>Native mirroring</source>
        <translation>Native spiegelen</translation>
    </message>
    <message>
        <source>OWNCONF Info</source>
        <translation>OWNCONF-info</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Achtergrondafbeeldingen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Door gebruiker gedefinieerd</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Dag(en)</translation>
    </message>
    <message>
        <source>(Recommanded Size: 3840x2160 pixels)</source>
        <translation>(Aanbevolen grootte: 3840x2160 pixels)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>homescreenconfig::homescreenconfig</name>
    <message>
        <source>Open Files</source>
        <translation>Bestanden openen</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Ondersteunde bestandsindelingen (*.png *.jpg *.jpeg *.bmp)</translation>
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
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>login</name>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Aanmelden als huidige gebruiker</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>The user name or the password is wrong</source>
        <translation>De gebruikersnaam of het wachtwoord is onjuist</translation>
    </message>
    <message>
        <source>The account is locked</source>
        <translation>Het account is vergrendeld</translation>
    </message>
</context>
</TS>
