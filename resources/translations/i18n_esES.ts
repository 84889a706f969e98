<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>This software enables  you to manage ZeloBeam products over the network.</source>
        <translation>Este software le permite gestionar los productos ZeloBeam a través de la red.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
</context>
<context>
    <name>CUpgrade</name>
    <message>
        <source>The installer could not be saved.</source>
        <translation>No se pudo guardar el instalador.</translation>
    </message>
</context>
<context>
    <name>CUpgradeController</name>
    <message>
        <source>You need to be an administrator of this computer to upgrade ZeloDesk software.</source>
        <translation>Debe ser administrador de este equipo para actualizar el software ZeloDesk.</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Firmware is up to date.</source>
        <translation>El firmware está actualizado.</translation>
    </message>
    <message>
        <source>Password should have 3~12 characters or digits.</source>
        <translation>La contraseña debe tener entre 3 y 12 letras o dígitos.</translation>
    </message>
    <message>
        <source>Server Not Found.</source>
        <translation>No se encontró el servidor.</translation>
    </message>
    <message>
        <source>Unknown Reasons.</source>
        <translation>Motivo desconocido.</translation>
    </message>
    <message>
        <source>No Settings Password.</source>
        <translation>No hay contraseña de configuración.</translation>
    </message>
    <message>
        <source>Reboot is needed.</source>
        <translation>Es necesario reiniciar.</translation>
    </message>
    <message>
        <source>Hotspot mode is disabled when LAN is in use.</source>
        <translation>El modo de punto de acceso se desactiva cuando se usa la LAN.</translation>
    </message>
    <message>
        <source>Start.</source>
        <translation>Inicio.</translation>
    </message>
    <message>
        <source>No Internet access.</source>
        <translation>Sin acceso a Internet.</translation>
    </message>
    <message>
        <source>Upgrade is available.</source>
        <translation>Hay una actualización disponible.</translation>
    </message>
    <message>
        <source>Upgrade is unavailable.</source>
        <translation>No hay ninguna actualización disponible.</translation>
    </message>
    <message>
        <source>Download is in progress.</source>
        <translation>Descarga en curso.</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Descarga completada.</translation>
    </message>
    <message>
        <source>Software Update Failed.</source>
        <translation>Error al actualizar el software.</translation>
    </message>
    <message>
        <source>Install.</source>
        <translation>Instalación.</translation>
    </message>
    <message>
        <source>Reboot.</source>
        <translation>Reinicio.</translation>
    </message>
    <message>
        <source>Clear.</source>
        <translation>Limpieza.</translation>
    </message>
    <message>
        <source>Your software is up-to-date.</source>
        <translation>Su software está actualizado.</translation>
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
        <translation>Todos los dispositivos</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Dispositivos sin asignar</translation>
    </message>
    <message>
        <source>Group List: </source>
        <translation>Lista de grupos: </translation>
    </message>
    <message>
        <source>Multi Selection</source>
        <translation>Selección múltiple</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Editar vista</translation>
    </message>
    <message>
        <source>Group List:</source>
        <translation>Lista de grupos:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Hub List: </source>
        <translation>Lista de hubs: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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

El archivo se conserva tal cual. El próximo cambio guarda una nueva base de datos de dispositivos y aparta este archivo como:
%2</translation>
    </message>
</context>
<context>
    <name>DeviceDiscoveryMenuButton</name>
    <message>
        <source>Discover Devices</source>
        <translation>Detectar dispositivos</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Generar archivo de configuración</translation>
    </message>
</context>
<context>
    <name>DeviceListActionsMenu</name>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Mostrar/ocultar columnas</translation>
    </message>
</context>
<context>
    <name>DeviceListUI</name>
    <message>
        <source>Device Manager</source>
        <translation>Administrador de dispositivos</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>DeviceMenuButton</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Auto Discover</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Generar archivo de configuración</translation>
    </message>
</context>
<context>
    <name>DeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>Configuración del dispositivo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nombre de la sala</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Establecer moderador</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Versión de la aplicación</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Actualización en línea</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Versión de compilación</translation>
    </message>
    <message>
        <source>Software Edition</source>
        <translation>Edición de software</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Usuarios en línea</translation>
    </message>
    <message>
        <source>Terminate Session</source>
        <translation>Finalizar sesión</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi and Bluetooth Features</source>
        <translation>Activar las funciones Wi-Fi y Bluetooth</translation>
    </message>
    <message>
        <source>WiFi Mode</source>
        <translation>Modo Wi-Fi</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Configurar Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WiFi IP</source>
        <translation>IP Wi-Fi</translation>
    </message>
    <message>
        <source>Network Routing</source>
        <translation>Enrutamiento de red</translation>
    </message>
    <message>
        <source>Wi-Fi SSID</source>
        <translation>SSID Wi-Fi</translation>
    </message>
    <message>
        <source>Hotspot SSID</source>
        <translation>SSID del punto de acceso</translation>
    </message>
    <message>
        <source>Hotspot IP</source>
        <translation>IP del punto de acceso</translation>
    </message>
    <message>
        <source>LAN IP</source>
        <translation>IP LAN</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Dirección MAC Wi-Fi</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>Dirección MAC LAN</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Temporizador de suspensión</translation>
    </message>
    <message>
        <source>Do not enter sleep mode</source>
        <translation>No entrar en suspensión</translation>
    </message>
    <message>
        <source>Enter sleep mode after idle-timeout</source>
        <translation>Entrar en suspensión tras el tiempo de inactividad</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Siempre encendida</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Filtro de luz azul</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Home Screen</source>
        <translation>Pantalla de inicio</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Settings Protection</source>
        <translation>Protección de la configuración</translation>
    </message>
    <message>
        <source>Set ...</source>
        <translation>Establecer...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Forget Password?</source>
        <translation>¿Ha olvidado la contraseña?</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Bloqueo de pantalla</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Establecer contraseña</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Configuración de transmisión de pantalla</translation>
    </message>
    <message>
        <source>Enable Presentation</source>
        <translation>Activar presentación</translation>
    </message>
    <message>
        <source>Disable Presentation</source>
        <translation>Desactivar presentación</translation>
    </message>
    <message>
        <source>Enable Google Cast</source>
        <translation>Activar Google Cast</translation>
    </message>
    <message>
        <source>Enable AirPlay</source>
        <translation>Activar AirPlay</translation>
    </message>
    <message>
        <source>Enable AirPlay Code</source>
        <translation>Activar código de AirPlay</translation>
    </message>
    <message>
        <source>Enable Miracast</source>
        <translation>Activar Miracast</translation>
    </message>
    <message>
        <source>Enable Miracast PIN</source>
        <translation>Activar PIN de Miracast</translation>
    </message>
    <message>
        <source>PIN Required</source>
        <translation>PIN obligatorio</translation>
    </message>
    <message>
        <source>Require Agreement to Present</source>
        <translation>Solicitar aprobación para presentar</translation>
    </message>
    <message>
        <source>Enable Network Stablility Monitor</source>
        <translation>Activar supervisión de la estabilidad de la red</translation>
    </message>
    <message>
        <source>Cast Screen Method</source>
        <translation>Método de transmisión de pantalla</translation>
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
        <translation>Reproducción automática</translation>
    </message>
    <message>
        <source>Signage Setup</source>
        <translation>Configuración de cartelería digital</translation>
    </message>
    <message>
        <source>Enable Signage</source>
        <translation>Activar cartelería digital</translation>
    </message>
    <message>
        <source>Disable Signage</source>
        <translation>Desactivar cartelería digital</translation>
    </message>
    <message>
        <source>Auto-Play Setup</source>
        <translation>Configuración de reproducción automática</translation>
    </message>
    <message>
        <source>Audo-start signage after idle-timeout</source>
        <translation>Iniciar automáticamente la cartelería digital tras el tiempo de inactividad</translation>
    </message>
    <message>
        <source>Audo-start playlist</source>
        <translation>Iniciar automáticamente la lista de reproducción</translation>
    </message>
    <message>
        <source>Show connection info during signage playback</source>
        <translation>Mostrar información de conexión durante la reproducción de cartelería digital</translation>
    </message>
    <message>
        <source>Auto-play from external storage upon it&apos;s insertion</source>
        <translation>Reproducir automáticamente desde el almacenamiento externo al insertarlo</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>Initial user will be connected as</source>
        <translation>El usuario inicial se conectará como</translation>
    </message>
    <message>
        <source>The moderator</source>
        <translation>Moderador</translation>
    </message>
    <message>
        <source>A normal user</source>
        <translation>Usuario normal</translation>
    </message>
    <message>
        <source>Proper moderator credentials are needed to be connected as the moderator.</source>
        <translation>Se necesitan credenciales de moderador válidas para conectarse como moderador.</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Varios.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Auto Config</source>
        <translation>Configuración automática</translation>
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
        <translation>Idioma</translation>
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
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Enable HDMI-CEC</source>
        <translation>Activar HDMI-CEC</translation>
    </message>
    <message>
        <source>Enable Log Download</source>
        <translation>Activar descarga de registros</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Enable App Store</source>
        <translation>Activar App Store</translation>
    </message>
    <message>
        <source>Enable Home-Screen Settings</source>
        <translation>Activar configuración de la pantalla de inicio</translation>
    </message>
    <message>
        <source>NTP Setting</source>
        <translation>Configuración de NTP</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Hora del sistema</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>Servidor NTP</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Log Download</source>
        <translation>Descarga de registros</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>Reiniciar dispositivo</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>Reiniciar ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Reinicio automático diario</translation>
    </message>
    <message>
        <source>Configure Device</source>
        <translation>Configurar dispositivo</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Cargar archivo de configuración</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Configurar pantalla de inicio</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>Configurar inicio de sesión RFID</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Signage</source>
        <translation>Cartelería digital</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>PIN Code settings</source>
        <translation>Configuración del código PIN</translation>
    </message>
    <message>
        <source>Secure Connection</source>
        <translation>Conexión segura</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully, </source>
        <translation>El archivo de configuración se ha cargado correctamente, </translation>
    </message>
    <message>
        <source>please wait ...</source>
        <translation>espere...</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully, </source>
        <translation>El archivo de restablecimiento de contraseña se ha cargado correctamente, </translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Formato de archivo incorrecto.</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>Última reproducción</translation>
    </message>
    <message>
        <source>Not Selected</source>
        <translation>No seleccionado</translation>
    </message>
</context>
<context>
    <name>DeviceTableBase</name>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Haga doble clic para editar.</translation>
    </message>
    <message>
        <source>Drag Item to left side to change Group.</source>
        <translation>Arrastre el elemento a la izquierda para cambiar de grupo.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Configuración de la pantalla de inicio</translation>
    </message>
    <message>
        <source>Multiple device types have been detected. Please specify one device type.</source>
        <translation>Se han detectado varios tipos de dispositivo. Especifique un tipo de dispositivo.</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
</context>
<context>
    <name>DeviceUI</name>
    <message>
        <source>Add New Device</source>
        <translation>Añadir nuevo dispositivo</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nombre de la sala</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Duplicate Device</source>
        <translation>Dispositivo duplicado</translation>
    </message>
    <message>
        <source>The device has been added before as below:</source>
        <translation>El dispositivo ya se había añadido así:</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Add another one&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Añadir otro&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Create New Device</source>
        <translation>Crear nuevo dispositivo</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Editar dispositivo</translation>
    </message>
    <message>
        <source>Duplicate Device Found</source>
        <translation>Dispositivo duplicado encontrado</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>DuplicateListUI</name>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Combinar registros duplicados</translation>
    </message>
    <message>
        <source>The following records have conflicting Group info. Please select the one you desire.</source>
        <translation>Los siguientes registros tienen información de grupo en conflicto. Seleccione el que desee.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nombre de la sala</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ExportMenuButton</name>
    <message>
        <source>To HTML</source>
        <translation>A HTML</translation>
    </message>
    <message>
        <source>To CSV</source>
        <translation>A CSV</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateUI</name>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nombre de la sala</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>On-Premises Update</source>
        <translation>Actualización local</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selected : &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleccionados: &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Actualización en línea</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Todos los dispositivos</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Dispositivos en línea</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Update the firmware of %1 device(s) now?
The devices restart when the update is installed.</source>
        <translation>¿Actualizar ahora el firmware de %1 dispositivo(s)?
Los dispositivos se reinician cuando se instala la actualización.</translation>
    </message>
    <message>
        <source>No device is checked.</source>
        <translation>No hay ningún dispositivo marcado.</translation>
    </message>
</context>
<context>
    <name>GenConfigFile</name>
    <message>
        <source>Generate Configuration File</source>
        <translation>Generar archivo de configuración</translation>
    </message>
    <message>
        <source>1. Which device type are you like to setup?</source>
        <translation>1. ¿Qué tipo de dispositivo desea configurar?</translation>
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
        <translation>2. ¿Tiene su dispositivo activada la protección de la configuración?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Current Settings Password:</source>
        <translation>Contraseña de configuración actual:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Edición:</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educación</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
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
        <translation>Borrar contraseña de configuración:</translation>
    </message>
    <message>
        <source>New Settings Password:</source>
        <translation>Nueva contraseña de configuración:</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi &amp; Bluetooth:</source>
        <translation>Activar Wi-Fi &amp; Bluetooth:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Seguridad:</translation>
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
        <translation>Identidad:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Configuración de transmisión de pantalla</translation>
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
        <translation>Código de AirPlay:</translation>
    </message>
    <message>
        <source>Miracast:</source>
        <translation>Miracast:</translation>
    </message>
    <message>
        <source>Miracast PIN:</source>
        <translation>PIN de Miracast:</translation>
    </message>
    <message>
        <source>PIN Required:</source>
        <translation>PIN obligatorio:</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Reporting Service:</source>
        <translation>Servicio de informes:</translation>
    </message>
    <message>
        <source>Report Period:</source>
        <translation>Periodo de informe:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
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
        <translation>Número de puerto:</translation>
    </message>
    <message>
        <source>ZeloSign Cloud</source>
        <translation>ZeloSign Cloud</translation>
    </message>
    <message>
        <source>Cloud Service:</source>
        <translation>Servicio en la nube:</translation>
    </message>
    <message>
        <source>Default Web Address (URL)</source>
        <translation>Dirección web predeterminada (URL)</translation>
    </message>
    <message>
        <source>Web Address (URL):</source>
        <translation>Dirección web (URL):</translation>
    </message>
    <message>
        <source>https://signage-cloud.invalid/</source>
        <translation>https://signage-cloud.invalid/</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>ID de organización:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>File Saved successfully.</source>
        <translation>Archivo guardado correctamente.</translation>
    </message>
</context>
<context>
    <name>GroupActionsMenu</name>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>Selección múltiple</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordenar por nombre</translation>
    </message>
    <message>
        <source>Sort by Device Quantity</source>
        <translation>Ordenar por número de dispositivos</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Editar vista</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Mostrar todos los ocultos</translation>
    </message>
</context>
<context>
    <name>GroupItemUI</name>
    <message>
        <source>Delete Group.</source>
        <translation>Eliminar grupo.</translation>
    </message>
    <message>
        <source>Edit Group.</source>
        <translation>Editar grupo.</translation>
    </message>
</context>
<context>
    <name>GroupUI</name>
    <message>
        <source>Add New Group</source>
        <translation>Añadir nuevo grupo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Device Filter</source>
        <translation>Filtro de dispositivos</translation>
    </message>
    <message>
        <source>Devices:</source>
        <translation>Dispositivos:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nombre de la sala</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Todos los dispositivos</translation>
    </message>
    <message>
        <source>Devices of this Hub</source>
        <translation>Dispositivos de este hub</translation>
    </message>
    <message>
        <source>Devices of other Hubs</source>
        <translation>Dispositivos de otros hubs</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Dispositivos sin asignar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Devices of this Group</source>
        <translation>Dispositivos de este grupo</translation>
    </message>
    <message>
        <source>Devices of other Groups</source>
        <translation>Dispositivos de otros grupos</translation>
    </message>
    <message>
        <source>Create New Hub</source>
        <translation>Crear nuevo hub</translation>
    </message>
    <message>
        <source>Create New Group</source>
        <translation>Crear nuevo grupo</translation>
    </message>
    <message>
        <source>Edit Hub</source>
        <translation>Editar hub</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Editar grupo</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Group Name field empty.</source>
        <translation>El campo Nombre del grupo está vacío.</translation>
    </message>
    <message>
        <source>Group already exists.</source>
        <translation>El grupo ya existe.</translation>
    </message>
</context>
<context>
    <name>Group_ComboBoxItemDelegate</name>
    <message>
        <source>Unassigned Devices</source>
        <translation>Dispositivos sin asignar</translation>
    </message>
</context>
<context>
    <name>GroupedDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Group Operations</source>
        <translation>Operaciones de grupo</translation>
    </message>
    <message>
        <source>Not sent: the settings password was refused.</source>
        <translation>No enviado: se rechazó la contraseña de configuración.</translation>
    </message>
    <message>
        <source>Not sent: the device cannot be reached.</source>
        <translation>No enviado: no se puede acceder al dispositivo.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>No answer from the device.</source>
        <translation>El dispositivo no responde.</translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Formato de archivo incorrecto.</translation>
    </message>
</context>
<context>
    <name>InputPassword</name>
    <message>
        <source>Enter Password to Continue</source>
        <translation>Introduzca la contraseña para continuar</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Recordar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Las contraseñas no pueden estar vacías. ¿Volver a intentarlo?</translation>
    </message>
</context>
<context>
    <name>LightBoxMessageUI</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LocalUpgradeSelectDialog</name>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Browse&lt;/span&gt;&amp;quot; to select or &lt;span style=&quot; font-weight:600;&quot;&gt;drop&lt;/span&gt; the firmware package here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Haga clic en &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Examinar&lt;/span&gt;&amp;quot; para seleccionar el paquete de firmware o &lt;span style=&quot; font-weight:600;&quot;&gt;arrástrelo&lt;/span&gt; aquí.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nombre de la tarea</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package:</source>
        <translation>%1 dispositivo(s) se actualizarán al siguiente paquete de firmware:</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package.</source>
        <translation>%1 dispositivo(s) se actualizarán al siguiente paquete de firmware.</translation>
    </message>
    <message>
        <source>Applicable Model</source>
        <translation>Modelo compatible</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Extracting the firmware package...</source>
        <translation>Extrayendo el paquete de firmware...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
</context>
<context>
    <name>LogoUploader</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Configuración de la pantalla de inicio</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>(256, 256)</source>
        <translation>(256, 256)</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Cropped</source>
        <translation>Recortada</translation>
    </message>
    <message>
        <source>Full Sized</source>
        <translation>Tamaño completo</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Bloquear relación de aspecto</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Abrir archivo de imagen</translation>
    </message>
    <message>
        <source>Image formats (*.png *.jpg *.jpeg)</source>
        <translation>Formatos de imagen (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Image file is saved successfully.</source>
        <translation>El archivo de imagen se ha guardado correctamente.</translation>
    </message>
    <message>
        <source>Failed to save the image file.</source>
        <translation>No se pudo guardar el archivo de imagen.</translation>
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
        <translation>Salir</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Desconectado.</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Conectado.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Logo is uploaded successfully.</source>
        <translation>El logotipo se ha cargado correctamente.</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Establecer contraseña</translation>
    </message>
    <message>
        <source>Upload Reset Password File</source>
        <translation>Cargar archivo de restablecimiento de contraseña</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully.</source>
        <translation>El archivo de restablecimiento de contraseña se ha cargado correctamente.</translation>
    </message>
    <message>
        <source>Upload Reset Password File is not allowed with online users.</source>
        <translation>No se permite cargar el archivo de restablecimiento de contraseña con usuarios en línea.</translation>
    </message>
    <message>
        <source>Failed to upload Password Reset File.</source>
        <translation>No se pudo cargar el archivo de restablecimiento de contraseña.</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Cargar archivo de configuración</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully.</source>
        <translation>El archivo de configuración se ha cargado correctamente.</translation>
    </message>
    <message>
        <source>Upload Configuration File is not allowed with online users.</source>
        <translation>No se permite cargar el archivo de configuración con usuarios en línea.</translation>
    </message>
    <message>
        <source>Failed to upload Configuration File.</source>
        <translation>No se pudo cargar el archivo de configuración.</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Establecer moderador</translation>
    </message>
    <message>
        <source>Moderators are set successfully.</source>
        <translation>Los moderadores se han establecido correctamente.</translation>
    </message>
    <message>
        <source>Failed to set moderators.</source>
        <translation>No se pudieron establecer los moderadores.</translation>
    </message>
    <message>
        <source>Moderator settings are uploaded successfully.</source>
        <translation>La configuración de moderadores se ha cargado correctamente.</translation>
    </message>
    <message>
        <source>Failed to upload moderator settings.</source>
        <translation>No se pudo cargar la configuración de moderadores.</translation>
    </message>
    <message>
        <source>Moderator settings are downloaded from the device successfully.</source>
        <translation>La configuración de moderadores se ha descargado correctamente del dispositivo.</translation>
    </message>
    <message>
        <source>Failed to download moderator settings.</source>
        <translation>No se pudo descargar la configuración de moderadores.</translation>
    </message>
    <message>
        <source>Reset successfully.</source>
        <translation>Restablecimiento correcto.</translation>
    </message>
    <message>
        <source>Device Name is changed successfully.</source>
        <translation>El nombre del dispositivo se ha cambiado correctamente.</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>Restablecimiento completo</translation>
    </message>
    <message>
        <source>Failed to Full Restart.</source>
        <translation>Error en el reinicio completo.</translation>
    </message>
    <message>
        <source>Quick Reset</source>
        <translation>Restablecimiento rápido</translation>
    </message>
    <message>
        <source>Failed to Quick Restart.</source>
        <translation>Error en el reinicio rápido.</translation>
    </message>
    <message>
        <source>Failed to set Device Name.</source>
        <translation>No se pudo establecer el nombre del dispositivo.</translation>
    </message>
    <message>
        <source>Network is configured successfully.</source>
        <translation>La red se ha configurado correctamente.</translation>
    </message>
    <message>
        <source>Failed to configure WiFi.</source>
        <translation>No se pudo configurar el Wi-Fi.</translation>
    </message>
    <message>
        <source>Configuring WiFi, please wait ...</source>
        <translation>Configurando el Wi-Fi, espere...</translation>
    </message>
    <message>
        <source>Password is changed successfully.</source>
        <translation>La contraseña se ha cambiado correctamente.</translation>
    </message>
    <message>
        <source>Failed to set Password.</source>
        <translation>No se pudo establecer la contraseña.</translation>
    </message>
    <message>
        <source>Password is removed successfully.</source>
        <translation>La contraseña se ha quitado correctamente.</translation>
    </message>
    <message>
        <source>Failed to remove Password.</source>
        <translation>No se pudo quitar la contraseña.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Password already exists.</source>
        <translation>La contraseña ya existe.</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Display is configured successfully.</source>
        <translation>La pantalla se ha configurado correctamente.</translation>
    </message>
    <message>
        <source>Failed to configure Display.</source>
        <translation>No se pudo configurar la pantalla.</translation>
    </message>
    <message>
        <source>Configuring Display, please wait ...</source>
        <translation>Configurando la pantalla, espere...</translation>
    </message>
    <message>
        <source>Failed to connect to Upgrade Service.</source>
        <translation>No se pudo conectar con el servicio de actualización.</translation>
    </message>
    <message>
        <source>No permission.</source>
        <translation>Sin permiso.</translation>
    </message>
    <message>
        <source>Sorry, something went wrong.</source>
        <translation>Lo sentimos, se ha producido un error.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Action canceled.</source>
        <translation>Acción cancelada.</translation>
    </message>
    <message>
        <source>Start synchronization.</source>
        <translation>Iniciando sincronización.</translation>
    </message>
    <message>
        <source>Synchronization finished.</source>
        <translation>Sincronización finalizada.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Waiting for network connection...</source>
        <translation>Esperando la conexión de red...</translation>
    </message>
    <message>
        <source>Moderator settings are removed successfully.</source>
        <translation>La configuración de moderadores se ha quitado correctamente.</translation>
    </message>
    <message>
        <source>Password doesn&apos;t match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>System is busy.</source>
        <translation>El sistema está ocupado.</translation>
    </message>
    <message>
        <source>Open Moderator Settings File</source>
        <translation>Abrir archivo de configuración de moderadores</translation>
    </message>
    <message>
        <source>ZeloBeam Moderator Credentials (*.zbmc)</source>
        <translation>Credenciales de moderador de ZeloBeam (*.zbmc)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Leer archivo</translation>
    </message>
    <message>
        <source>Create File</source>
        <translation>Crear archivo</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>No se puede abrir el archivo:
%1</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>No se puede crear el archivo</translation>
    </message>
    <message>
        <source>Save Log file</source>
        <translation>Guardar archivo de registro</translation>
    </message>
    <message>
        <source>*.log</source>
        <translation>*.log</translation>
    </message>
    <message>
        <source>Zelo Auto Configuration File (*.xml)</source>
        <translation>Archivo de configuración automática de Zelo (*.xml)</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>Binario (*.bin)</translation>
    </message>
    <message>
        <source>Login successfully</source>
        <translation>Inicio de sesión correcto</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Error de inicio de sesión</translation>
    </message>
    <message>
        <source>Login timeout, please check the network settings</source>
        <translation>Tiempo de espera de inicio de sesión agotado, compruebe la configuración de red</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Password must be between 8-12 characters, and must contain an uppercase letter (A-Z), a lowercase letter (a-z) and a number (0-9).</source>
        <translation>La contraseña debe tener entre 8 y 12 caracteres y contener una mayúscula (A-Z), una minúscula (a-z) y un número (0-9).</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Las contraseñas no pueden estar vacías. ¿Volver a intentarlo?</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Dirección MAC Wi-Fi</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>Dirección MAC LAN</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>¿Seguro que desea eliminar?</translation>
    </message>
    <message>
        <source>Failed to sync data with the Backend Server</source>
        <translation>No se pudieron sincronizar los datos con el servidor back-end</translation>
    </message>
    <message>
        <source>Change pincode setting is not allowed for online users</source>
        <translation>No se permite cambiar la configuración del código PIN con usuarios en línea</translation>
    </message>
    <message>
        <source>Failed to connect to the Backend Server</source>
        <translation>No se pudo conectar con el servidor back-end</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Error de autenticación</translation>
    </message>
    <message>
        <source>You must restart the program to apply these changes.</source>
        <translation>Debe reiniciar el programa para aplicar estos cambios.</translation>
    </message>
    <message>
        <source>Group Name must NOT contains &quot;|&quot; character</source>
        <translation>El nombre del grupo NO debe contener el carácter &quot;|&quot;</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Haga clic para editar</translation>
    </message>
    <message>
        <source>User Name can&apos;t be empty</source>
        <translation>El nombre de usuario no puede estar vacío</translation>
    </message>
    <message>
        <source>IP address is incorrect. Please enter again.</source>
        <translation>La dirección IP no es correcta. Vuelva a introducirla.</translation>
    </message>
    <message>
        <source>Invalid access</source>
        <translation>Acceso no válido</translation>
    </message>
    <message>
        <source>You must restart the program and login again</source>
        <translation>Debe reiniciar el programa e iniciar sesión de nuevo</translation>
    </message>
    <message>
        <source>Data Conflict</source>
        <translation>Conflicto de datos</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Error en la descarga</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>Activar servidor de BD</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>%1 Zelo. All rights reserved.</source>
        <translation>%1 Zelo. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Please select at least one day.</source>
        <translation>Seleccione al menos un día.</translation>
    </message>
    <message>
        <source>Turn-on time should be ahead of turn-off time.</source>
        <translation>La hora de encendido debe ser anterior a la hora de apagado.</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Temporizador de suspensión</translation>
    </message>
    <message>
        <source>DB Server Access Mode</source>
        <translation>Modo de acceso al servidor de BD</translation>
    </message>
    <message>
        <source>Someone is connecting to the device. Please try again when nobody is online.</source>
        <translation>Alguien se está conectando al dispositivo. Vuelva a intentarlo cuando no haya nadie en línea.</translation>
    </message>
    <message>
        <source>Sleep Timer has been set up  successfully.</source>
        <translation>El temporizador de suspensión se ha configurado correctamente.</translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation>En curso.</translation>
    </message>
    <message>
        <source>Device is asleep. Please try again after device is awake.</source>
        <translation>El dispositivo está en suspensión. Vuelva a intentarlo cuando el dispositivo esté activo.</translation>
    </message>
    <message>
        <source>SSID can&apos;t be empty</source>
        <translation>El SSID no puede estar vacío</translation>
    </message>
    <message>
        <source>SSID is too long</source>
        <translation>El SSID es demasiado largo</translation>
    </message>
    <message>
        <source>Password must have at least %1 characters</source>
        <translation>La contraseña debe tener al menos %1 caracteres</translation>
    </message>
    <message>
        <source>Try again?</source>
        <translation>¿Volver a intentarlo?</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identidad</translation>
    </message>
    <message>
        <source>Password is entered incorrectly three times.</source>
        <translation>La contraseña se ha introducido incorrectamente tres veces.</translation>
    </message>
    <message>
        <source>Configure Protection</source>
        <translation>Configurar protección</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Desactivar protección</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Activar protección</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>Mantener en local</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Slideshow Configuration</source>
        <translation>Configuración de presentación de diapositivas</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 is sleeping</source>
        <translation>%1 está en suspensión</translation>
    </message>
    <message>
        <source>%1 is online</source>
        <translation>%1 está en línea</translation>
    </message>
    <message>
        <source>%1 is offline</source>
        <translation>%1 está sin conexión</translation>
    </message>
    <message>
        <source>Double click to turn on the display</source>
        <translation>Haga doble clic para encender la pantalla</translation>
    </message>
    <message>
        <source>Double click to turn off the display</source>
        <translation>Haga doble clic para apagar la pantalla</translation>
    </message>
    <message>
        <source>Do you want to turn on the display for %1?</source>
        <translation>¿Desea encender la pantalla de %1?</translation>
    </message>
    <message>
        <source>Do you want to turn off the display for %1?</source>
        <translation>¿Desea apagar la pantalla de %1?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Settings Protection Enabled</source>
        <translation>Protección de la configuración activada</translation>
    </message>
    <message>
        <source>Settings Protection Disabled</source>
        <translation>Protección de la configuración desactivada</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educación</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Your software needs to be upgraded to work with this Zelo device.</source>
        <translation>Su software debe actualizarse para funcionar con este dispositivo Zelo.</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Configurar Wi-Fi</translation>
    </message>
    <message>
        <source>Please turn on WiFi before configuring</source>
        <translation>Active el Wi-Fi antes de configurar</translation>
    </message>
    <message>
        <source>Turn on WiFi</source>
        <translation>Activar Wi-Fi</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Desactivar Wi-Fi</translation>
    </message>
    <message>
        <source>Open Routing Config File</source>
        <translation>Abrir archivo de configuración de enrutamiento</translation>
    </message>
    <message>
        <source>Routing Config File is opened succesfully.</source>
        <translation>El archivo de configuración de enrutamiento se ha abierto correctamente.</translation>
    </message>
    <message>
        <source>ZeloBeam Routing Config (*.zbrc)</source>
        <translation>Configuración de enrutamiento de ZeloBeam (*.zbrc)</translation>
    </message>
    <message>
        <source>Save Routing Config File</source>
        <translation>Guardar archivo de configuración de enrutamiento</translation>
    </message>
    <message>
        <source>Routing status retrieving...</source>
        <translation>Obteniendo el estado del enrutamiento...</translation>
    </message>
    <message>
        <source>Routing status retrieve failed.</source>
        <translation>No se pudo obtener el estado del enrutamiento.</translation>
    </message>
    <message>
        <source>Failed to load from device.</source>
        <translation>No se pudo cargar desde el dispositivo.</translation>
    </message>
    <message>
        <source>Failed to restore device default.</source>
        <translation>No se pudieron restaurar los valores predeterminados del dispositivo.</translation>
    </message>
    <message>
        <source>Upload Failed.</source>
        <translation>Error en la carga.</translation>
    </message>
    <message>
        <source>Upload Routing Config File</source>
        <translation>Cargar archivo de configuración de enrutamiento</translation>
    </message>
    <message>
        <source>Group Options Menu</source>
        <translation>Menú de opciones de grupo</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Suspensión</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1 Groups Selected</source>
        <translation>%1 grupos seleccionados</translation>
    </message>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Haga doble clic para editar.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Mostrar todos los ocultos</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>No compatible</translation>
    </message>
    <message>
        <source>Discard Duplicate Devices</source>
        <translation>Descartar dispositivos duplicados</translation>
    </message>
    <message>
        <source>No duplicate device found</source>
        <translation>No se encontraron dispositivos duplicados</translation>
    </message>
    <message>
        <source>%1 duplicate device(s) found</source>
        <translation>Se encontraron %1 dispositivo(s) duplicado(s)</translation>
    </message>
    <message>
        <source>Push Firmware</source>
        <translation>Distribuir firmware</translation>
    </message>
    <message>
        <source>Keeping the temporary files will eliminate the need to extract this firmware package again. Do you want to keep them?</source>
        <translation>Si conserva los archivos temporales, no tendrá que volver a extraer este paquete de firmware. ¿Desea conservarlos?</translation>
    </message>
    <message>
        <source>Are you sure to cancel the firmware update?
Cancellation will not affect any in-progress updates.</source>
        <translation>¿Seguro que desea cancelar la actualización de firmware?
La cancelación no afectará a las actualizaciones en curso.</translation>
    </message>
    <message>
        <source>Zelo Upgrade Package (*.zpkg)</source>
        <translation>Paquete de actualización de Zelo (*.zpkg)</translation>
    </message>
    <message>
        <source>Exceeded maximum 1000 quantity of updating devices, please try again.</source>
        <translation>Se ha superado el máximo de 1000 dispositivos para actualizar, vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The selected file is an invalid firmware package. Please select again.</source>
        <translation>El archivo seleccionado no es un paquete de firmware válido. Seleccione otro.</translation>
    </message>
    <message>
        <source>Updating %1 device(s) to version %2</source>
        <translation>Actualizando %1 dispositivo(s) a la versión %2</translation>
    </message>
    <message>
        <source>%1 device(s) are updated successfully.</source>
        <translation>%1 dispositivo(s) se han actualizado correctamente.</translation>
    </message>
    <message>
        <source>Verifying the firmware package.</source>
        <translation>Verificando el paquete de firmware.</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Actualización de firmware en curso...</translation>
    </message>
    <message>
        <source>Firmware update completed successfully.</source>
        <translation>La actualización de firmware se ha completado correctamente.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>Error en la actualización de firmware.</translation>
    </message>
    <message>
        <source>The firmware package is incompatible with the device.</source>
        <translation>El paquete de firmware no es compatible con el dispositivo.</translation>
    </message>
    <message>
        <source>Failed to connect to device.</source>
        <translation>No se pudo conectar con el dispositivo.</translation>
    </message>
    <message>
        <source>The firmware package is corrupted or invalid.</source>
        <translation>El paquete de firmware está dañado o no es válido.</translation>
    </message>
    <message>
        <source>Failed to start firmware update.</source>
        <translation>No se pudo iniciar la actualización de firmware.</translation>
    </message>
    <message>
        <source>Failed to cancel firmware update.</source>
        <translation>No se pudo cancelar la actualización de firmware.</translation>
    </message>
    <message>
        <source>Failed to complete firmware update.</source>
        <translation>No se pudo completar la actualización de firmware.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Restantes</translation>
    </message>
    <message>
        <source>Failed to write to your computer storage.</source>
        <translation>No se pudo escribir en el almacenamiento del equipo.</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>No hay suficiente espacio en disco.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Does your device have Settings Lock Enabled?</source>
        <translation>¿Tiene su dispositivo activado el bloqueo de la configuración?</translation>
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
        <translation>Lista de hubs</translation>
    </message>
    <message>
        <source>ZP Live Session</source>
        <translation>Sesión de ZP Live</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Comenzar sesión</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Detener sesión</translation>
    </message>
    <message>
        <source>Please select a source to start ZP Live Session</source>
        <translation>Seleccione una fuente para iniciar la sesión de ZP Live</translation>
    </message>
    <message>
        <source>Data on Fleet Console and the devices indicates conflicting Hub configuration.</source>
        <translation>Los datos de Fleet Console y de los dispositivos indican una configuración de hub en conflicto.</translation>
    </message>
    <message>
        <source>Failed to start Session</source>
        <translation>No se pudo comenzar la sesión</translation>
    </message>
    <message>
        <source>Failed to stop Session</source>
        <translation>No se pudo detener la sesión</translation>
    </message>
    <message>
        <source>Failed to update Hub</source>
        <translation>No se pudo actualizar el hub</translation>
    </message>
    <message>
        <source>Double click to set Moderator</source>
        <translation>Haga doble clic para establecer el moderador</translation>
    </message>
    <message>
        <source>Double click to set source of ZP Live Session</source>
        <translation>Haga doble clic para establecer la fuente de la sesión de ZP Live</translation>
    </message>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Combinar registros duplicados</translation>
    </message>
    <message>
        <source>%1 duplicated record(s) are found, Do you want to merge them?</source>
        <translation>Se encontraron %1 registro(s) duplicado(s). ¿Desea combinarlos?</translation>
    </message>
    <message>
        <source>No duplicated record(s) are found.</source>
        <translation>No se encontraron registros duplicados.</translation>
    </message>
    <message>
        <source>Duplicated record(s) are merged successfully.</source>
        <translation>Los registros duplicados se han combinado correctamente.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Invalid Organization ID</source>
        <translation>ID de organización no válido</translation>
    </message>
    <message>
        <source>Password must be between 4 to 12 characters, and contain letters, numbers or symbols.</source>
        <translation>La contraseña debe tener entre 4 y 12 caracteres y contener letras, números o símbolos.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Usuarios en línea</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Device is added successfully</source>
        <translation>El dispositivo se ha añadido correctamente</translation>
    </message>
    <message>
        <source>Device is replaced successfully</source>
        <translation>El dispositivo se ha reemplazado correctamente</translation>
    </message>
    <message>
        <source>Not enough space in device storage</source>
        <translation>No hay suficiente espacio en el almacenamiento del dispositivo</translation>
    </message>
    <message>
        <source>Failed to add device</source>
        <translation>No se pudo añadir el dispositivo</translation>
    </message>
    <message>
        <source>Failed to replace device</source>
        <translation>No se pudo reemplazar el dispositivo</translation>
    </message>
    <message>
        <source>In-use : %1 User(s)</source>
        <translation>En uso: %1 usuario(s)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Please use ZeloSign Cloud to manage signage features of this device.</source>
        <translation>Use ZeloSign Cloud para gestionar las funciones de cartelería digital de este dispositivo.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Firmware update is in progress. Please wait for its completion.</source>
        <translation>Hay una actualización de firmware en curso. Espere a que finalice.</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>Reiniciar ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Reinicio automático diario</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Failed to load file</source>
        <translation>No se pudo cargar el archivo</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>Archivo guardado correctamente.</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>No se pudo guardar el archivo.</translation>
    </message>
    <message>
        <source>Zelo Fleet Console Device List (*.xml)</source>
        <translation>Lista de dispositivos de Zelo Fleet Console (*.xml)</translation>
    </message>
    <message>
        <source>Import Device List</source>
        <translation>Importar lista de dispositivos</translation>
    </message>
    <message>
        <source>Export Device List</source>
        <translation>Exportar lista de dispositivos</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1 device(s) are imported successfully.</source>
        <translation>%1 dispositivo(s) se han importado correctamente.</translation>
    </message>
    <message>
        <source>%1 device(s) are skipped due to duplications.</source>
        <translation>%1 dispositivo(s) se han omitido por estar duplicados.</translation>
    </message>
    <message>
        <source>Failed to import existing devices.</source>
        <translation>No se pudieron importar los dispositivos existentes.</translation>
    </message>
    <message>
        <source>Failed to import due to errors in the device file.</source>
        <translation>No se pudo importar debido a errores en el archivo de dispositivos.</translation>
    </message>
    <message>
        <source>%1 device(s) are exported successfully.</source>
        <translation>%1 dispositivo(s) se han exportado correctamente.</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Filtro de luz azul</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Configurar pantalla de inicio</translation>
    </message>
    <message>
        <source>Configure Background</source>
        <translation>Configurar fondo</translation>
    </message>
    <message>
        <source>Home Screen Configuration</source>
        <translation>Configuración de la pantalla de inicio</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Background images: upload in progress</source>
        <translation>Imágenes de fondo: carga en curso</translation>
    </message>
    <message>
        <source>Wound you like to cancel the upload?</source>
        <translation>¿Desea cancelar la carga?</translation>
    </message>
    <message>
        <source>If you want to apply another settings, please wait util the current upload is done.</source>
        <translation>Si desea aplicar otra configuración, espere a que finalice la carga actual.</translation>
    </message>
    <message>
        <source>Wound you like to cancel current upload and make a new settings?</source>
        <translation>¿Desea cancelar la carga actual y establecer una nueva configuración?</translation>
    </message>
    <message>
        <source>Please enter password to get more Signage information</source>
        <translation>Introduzca la contraseña para obtener más información de cartelería digital</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
    <message>
        <source>Device is offline.</source>
        <translation>El dispositivo está sin conexión.</translation>
    </message>
    <message>
        <source>The Device is locked</source>
        <translation>El dispositivo está bloqueado</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Recommanded dimensions: %1</source>
        <translation>Dimensiones recomendadas: %1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Please make sure RS232 cable is installed properly between the OPS module and the LCD panel.</source>
        <translation>Asegúrese de que el cable RS232 esté bien conectado entre el módulo OPS y el panel LCD.</translation>
    </message>
    <message>
        <source>RFID Login</source>
        <translation>Inicio de sesión RFID</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>Configurar inicio de sesión RFID</translation>
    </message>
    <message>
        <source>Duplicate tag ID.</source>
        <translation>ID de etiqueta duplicado.</translation>
    </message>
    <message>
        <source>Plug in your RFID reader. If you have installed before please replug in again.</source>
        <translation>Conecte el lector RFID. Si ya lo había instalado, desconéctelo y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>Detecting the RFID reader ...</source>
        <translation>Detectando el lector RFID...</translation>
    </message>
    <message>
        <source>Following device will be submitted</source>
        <translation>Se enviará el siguiente dispositivo</translation>
    </message>
    <message>
        <source>The following device already existed</source>
        <translation>El siguiente dispositivo ya existe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Descarga completada.</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Cargar...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>%1 record(s) are imported successfully.</source>
        <translation>%1 registro(s) se han importado correctamente.</translation>
    </message>
    <message>
        <source>%1 record(s) are skipped due to duplications.</source>
        <translation>%1 registro(s) se han omitido por estar duplicados.</translation>
    </message>
    <message>
        <source>No available records found.</source>
        <translation>No se encontraron registros disponibles.</translation>
    </message>
    <message>
        <source>This would replace all current lists and be unable to recover. Are you sure to continue?</source>
        <translation>Se reemplazarán todas las listas actuales y no se podrán recuperar. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Are you sure to remove all current RFID login list?</source>
        <translation>¿Seguro que desea quitar toda la lista de inicio de sesión RFID actual?</translation>
    </message>
    <message>
        <source>Are you sure to clear all RFID data and reader(s) from all devices?</source>
        <translation>¿Seguro que desea borrar todos los datos RFID y los lectores de todos los dispositivos?</translation>
    </message>
    <message>
        <source>Please add the RFID reader.</source>
        <translation>Añada el lector RFID.</translation>
    </message>
    <message>
        <source>Update to device</source>
        <translation>Actualizar en el dispositivo</translation>
    </message>
    <message>
        <source>Failed to export the RFID login list.</source>
        <translation>No se pudo exportar la lista de inicio de sesión RFID.</translation>
    </message>
    <message>
        <source>Failed to remove the RFID login list.</source>
        <translation>No se pudo quitar la lista de inicio de sesión RFID.</translation>
    </message>
    <message>
        <source>Failed to clear device(s).</source>
        <translation>No se pudieron borrar los dispositivos.</translation>
    </message>
    <message>
        <source>Failed to update device(s).</source>
        <translation>No se pudieron actualizar los dispositivos.</translation>
    </message>
    <message>
        <source>The RFID tag ID can not be empty.</source>
        <translation>El ID de etiqueta RFID no puede estar vacío.</translation>
    </message>
    <message>
        <source>The above list is allowed to lock or unlock screen with the RFID Reader.</source>
        <translation>La lista anterior tiene permiso para bloquear o desbloquear la pantalla con el lector RFID.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Anuncio</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>Message cannot be empty.</source>
        <translation>El mensaje no puede estar vacío.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>El nombre ya existe.</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nombre de la sala</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Sin contraseña</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Bloqueo de pantalla</translation>
    </message>
    <message>
        <source>Room name can not be empty.</source>
        <translation>El nombre de la sala no puede estar vacío.</translation>
    </message>
    <message>
        <source>Device Name field is empty.</source>
        <translation>El campo Nombre del dispositivo está vacío.</translation>
    </message>
    <message>
        <source>IP Address already exists.</source>
        <translation>La dirección IP ya existe.</translation>
    </message>
    <message>
        <source>Configure Screen Lock</source>
        <translation>Configurar bloqueo de pantalla</translation>
    </message>
    <message>
        <source>Applying sleep timer settings may turn off autoplay, do you want to continue?</source>
        <translation>Aplicar la configuración del temporizador de suspensión puede desactivar la reproducción automática. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Applying autoplay settings may turn off the sleep timer feature, do you want to continue?</source>
        <translation>Aplicar la configuración de reproducción automática puede desactivar el temporizador de suspensión. ¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>ModeratorCredentialsUI</name>
    <message>
        <source>Load ...</source>
        <translation>Cargar...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Cargar desde el dispositivo</translation>
    </message>
    <message>
        <source>Remove (Device Side)</source>
        <translation>Quitar (en el dispositivo)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>RFID Login List</source>
        <translation>Lista de inicio de sesión RFID</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenido:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>This device does not support RFID login lists.</source>
        <translation>Este dispositivo no admite listas de inicio de sesión RFID.</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID de proveedor</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID de producto</translation>
    </message>
    <message>
        <source>Tag ID</source>
        <translation>ID de etiqueta</translation>
    </message>
    <message>
        <source>Moderator Credentials</source>
        <translation>Credenciales de moderador</translation>
    </message>
    <message>
        <source>%1 saved line(s) could not be read; the old lists are kept as .bak files.</source>
        <translation>No se pudieron leer %1 línea(s) guardada(s); las listas antiguas se conservan como archivos .bak.</translation>
    </message>
    <message>
        <source>Save Moderator Settings</source>
        <translation>Guardar configuración de moderadores</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Escribir archivo</translation>
    </message>
    <message>
        <source>Moderator settings are saved successfully.</source>
        <translation>La configuración de moderadores se ha guardado correctamente.</translation>
    </message>
    <message>
        <source>%1 line(s) could not be read.</source>
        <translation>No se pudieron leer %1 línea(s).</translation>
    </message>
    <message>
        <source>Moderator settings are opened successfully.</source>
        <translation>La configuración de moderadores se ha abierto correctamente.</translation>
    </message>
    <message>
        <source>Commas and line breaks cannot be stored in the list.</source>
        <translation>No se pueden guardar comas ni saltos de línea en la lista.</translation>
    </message>
    <message>
        <source>Password should have 4 ~ 24 characters or digits.</source>
        <translation>La contraseña debe tener entre 4 y 24 letras o dígitos.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Not sent to: %1</source>
        <translation>No enviado a: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System Preferences</source>
        <translation>Preferencias del sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Número de puerto:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset to Default Value.</source>
        <translation>Restablecer el valor predeterminado.</translation>
    </message>
    <message>
        <source>Auto IP Correction by Device Discovery</source>
        <translation>Corrección automática de IP mediante detección de dispositivos</translation>
    </message>
    <message>
        <source>DB Server</source>
        <translation>Servidor de BD</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>Activar servidor de BD</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>(Default port : 8080)</source>
        <translation>(Puerto predeterminado: 8080)</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Iniciar sesión como usuario actual</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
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
        <translation>El valor de %1 no puede contener el carácter &quot;&amp;&quot;.</translation>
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
        <translation>Buscando dispositivos Zelo que informan a este equipo...</translation>
    </message>
    <message>
        <source>Note:&quot;Reporting Service&quot; on Zelo devices should be enabled properly.</source>
        <translation>Nota: el &quot;Servicio de informes&quot; debe estar correctamente activado en los dispositivos Zelo.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Dirección MAC Wi-Fi</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>Dirección MAC LAN</translation>
    </message>
    <message>
        <source>WIFI Mode</source>
        <translation>Modo Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI IP Address</source>
        <translation>Dirección IP Wi-Fi</translation>
    </message>
    <message>
        <source>LAN IP Address</source>
        <translation>Dirección IP LAN</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>No se puede escribir el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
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
        <translation>Reinicio automático diario</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Reboot daily at</source>
        <translation>Reiniciar a diario a las</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RfidCredentialsActionsMenu</name>
    <message>
        <source>Import from ...</source>
        <translation>Importar desde...</translation>
    </message>
    <message>
        <source>Load from device</source>
        <translation>Cargar desde el dispositivo</translation>
    </message>
    <message>
        <source>Export to ...</source>
        <translation>Exportar a...</translation>
    </message>
    <message>
        <source>Remove login list</source>
        <translation>Quitar lista de inicio de sesión</translation>
    </message>
    <message>
        <source>Clear device</source>
        <translation>Borrar dispositivo</translation>
    </message>
</context>
<context>
    <name>RfidReaderActionsButton</name>
    <message>
        <source>RFID Readers </source>
        <translation>Lectores RFID </translation>
    </message>
    <message>
        <source>New RFID Reader</source>
        <translation>Nuevo lector RFID</translation>
    </message>
</context>
<context>
    <name>RoutingTableConfig</name>
    <message>
        <source>Network Routing</source>
        <translation>Enrutamiento de red</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Cargar...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Cargar desde el dispositivo</translation>
    </message>
    <message>
        <source>Restore Device Default</source>
        <translation>Restaurar valores predeterminados del dispositivo</translation>
    </message>
    <message>
        <source>Remove Rules</source>
        <translation>Quitar reglas</translation>
    </message>
    <message>
        <source>Add Rules</source>
        <translation>Añadir reglas</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenido:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Máscara de red</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>System Console Output</source>
        <translation>Salida de la consola del sistema</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Escribir archivo</translation>
    </message>
    <message>
        <source>Routing Config File is saved successfully.</source>
        <translation>El archivo de configuración de enrutamiento se ha guardado correctamente.</translation>
    </message>
</context>
<context>
    <name>SetPassword</name>
    <message>
        <source>Set Password</source>
        <translation>Establecer contraseña</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>Contraseña anterior</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SetSettingsProtection</name>
    <message>
        <source>Settings Protection</source>
        <translation>Protección de la configuración</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Desactivar protección</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Activar protección</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Configuración de la pantalla de inicio</translation>
    </message>
    <message>
        <source>Show Global Status</source>
        <translation>Mostrar estado global</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Todos los dispositivos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Unassigned Device</source>
        <translation>Dispositivo sin asignar</translation>
    </message>
    <message>
        <source>Group List</source>
        <translation>Lista de grupos</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Shown in full screen</source>
        <translation>Mostrado a pantalla completa</translation>
    </message>
    <message>
        <source>Preload</source>
        <translation>Precarga</translation>
    </message>
    <message>
        <source>Video 1: Product Introduction</source>
        <translation>Vídeo 1: Presentación del producto</translation>
    </message>
    <message>
        <source>Video 2: Setup Guide</source>
        <translation>Vídeo 2: Guía de configuración</translation>
    </message>
    <message>
        <source>Picture 1: Overview</source>
        <translation>Imagen 1: Descripción general</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Picture 2: First time using ZeloARC </source>
        <translation>Imagen 2: Primer uso de ZeloARC </translation>
    </message>
    <message>
        <source>Picture 3: Joining the meeting</source>
        <translation>Imagen 3: Unirse a la reunión</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Definido por el usuario</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Transmisión de vídeo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Name / URL</source>
        <translation>Nombre / URL</translation>
    </message>
    <message>
        <source> Duration </source>
        <translation> Duración </translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Abrir archivos</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</source>
        <translation>Formatos de archivo admitidos (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Couldn&apos;t open index.xml</source>
        <translation>No se pudo abrir index.xml</translation>
    </message>
    <message>
        <source>Copying File</source>
        <translation>Copiando archivo</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>File Transfer Progress</source>
        <translation>Progreso de transferencia</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>Correctos:</translation>
    </message>
    <message>
        <source>Fail:</source>
        <translation>Fallidos:</translation>
    </message>
    <message>
        <source>Cancel:</source>
        <translation>Cancelados:</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Device Discovery</source>
        <translation>Detección de dispositivos</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Anuncio</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>VerInfo</source>
        <translation>VerInfo</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Nueva versión</translation>
    </message>
    <message>
        <source>There&apos;s a new version of this app available.</source>
        <translation>Hay una nueva versión de esta aplicación disponible.</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>A newer version of ZeloDesk is available:</source>
        <translation>Hay una versión más reciente de ZeloDesk disponible:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>is downloaded.</source>
        <translation>se ha descargado.</translation>
    </message>
    <message>
        <source>Click on Install to install this new software.</source>
        <translation>Haga clic en Instalar para instalar el nuevo software.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Installation will stop your current ZDK. Do you want to continue?</source>
        <translation>La instalación detendrá su ZDK actual. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the software upgrade?</source>
        <translation>¿Seguro que desea anular la actualización del software?</translation>
    </message>
</context>
<context>
    <name>UploadConfigConfirm</name>
    <message>
        <source>Forget Password?</source>
        <translation>¿Ha olvidado la contraseña?</translation>
    </message>
    <message>
        <source>Please contact the manufacturer for a password reset file (ZeloPasswordReset.bin).</source>
        <translation>Póngase en contacto con el fabricante para obtener un archivo de restablecimiento de contraseña (ZeloPasswordReset.bin).</translation>
    </message>
    <message>
        <source>Click the Reset button below to upload the ZeloPasswordReset.bin file to reset the password.</source>
        <translation>Haga clic en el botón Restablecer de abajo para cargar el archivo ZeloPasswordReset.bin y restablecer la contraseña.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Autorización</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Administrador de dispositivos</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
    <message>
        <source>DB Server data access</source>
        <translation>Acceso a datos del servidor de BD</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Establecer contraseña</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Exclusivo</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Público</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToIndependentUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Configurar Wi-Fi</translation>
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
        <translation>Activar punto de acceso Wi-Fi</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>Activar enrutamiento LAN-Wi-Fi-punto de acceso</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Conectar a Wi-Fi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identidad</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Configurar Wi-Fi</translation>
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
        <translation>Modo Miracast</translation>
    </message>
    <message>
        <source>Enable WiFi Hotspot</source>
        <translation>Activar punto de acceso Wi-Fi</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>Activar enrutamiento LAN-Wi-Fi-punto de acceso</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Conectar a Wi-Fi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identidad</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Use Hotspot if connection fails</source>
        <translation>Usar el punto de acceso si falla la conexión</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Desactivar Wi-Fi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Do you want to exit this program?
</source>
        <translation>¿Desea salir de este programa?
</translation>
    </message>
</context>
<context>
    <name>ZpAlertConfigDialog</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation>De derecha a izquierda</translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation>De izquierda a derecha</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>0/512</source>
        <translation>0/512</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ZpAlertUI</name>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nombre de la sala</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Some saved announcements could not be read. Saving keeps a copy of the file.</source>
        <translation>No se pudieron leer algunos anuncios guardados. Al guardar se conserva una copia del archivo.</translation>
    </message>
</context>
<context>
    <name>ZpLiveHubDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Comenzar sesión</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Detener sesión</translation>
    </message>
    <message>
        <source>Master Unit</source>
        <translation>Unidad principal</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>Duplicación</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nombre de la sala</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>ZpLiveStartSelection</name>
    <message>
        <source>ZP Live Mirroring</source>
        <translation>Duplicación de ZP Live</translation>
    </message>
</context>
<context>
    <name>__ModeratorCredentialsUI::_RfidReaderActionsWidget</name>
    <message>
        <source>New RFID Reader</source>
        <translation>Nuevo lector RFID</translation>
    </message>
</context>
<context>
    <name>__MyTableWidget::_ColumnViewHandler</name>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
</context>
<context>
    <name>audioconfig</name>
    <message>
        <source>Audio Output</source>
        <translation>Salida de audio</translation>
    </message>
    <message>
        <source>Auto Detection</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>USB Speaker</source>
        <translation>Altavoz USB</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Panel Speaker</source>
        <translation>Altavoz del panel</translation>
    </message>
    <message>
        <source>Bluetooth Speaker</source>
        <translation>Altavoz Bluetooth</translation>
    </message>
    <message>
        <source>Line out</source>
        <translation>Salida de línea</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>Frecuencia de muestreo de audio</translation>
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
        <translation>Temporizador de suspensión</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>Encendido:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>Apagado:</translation>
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
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nombre de la sala</translation>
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
        <translation>ID de reunión</translation>
    </message>
    <message>
        <source>OWNCONF</source>
        <translation>OWNCONF</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Native Mirroring Info</source>
        <translation>Información de duplicación nativa</translation>
    </message>
    <message>
        <source>Signage Info</source>
        <translation>Información de cartelería digital</translation>
    </message>
    <message>
        <source>How-to Present</source>
        <translation>Cómo presentar</translation>
    </message>
    <message>
        <source>Kickstick Dongle</source>
        <translation>Kickstick Dongle</translation>
    </message>
    <message>
        <source>ZeloBeam App</source>
        <translation>Aplicación ZeloBeam</translation>
    </message>
    <message>
        <source>Using web browser</source>
        <translation>Con un navegador web</translation>
    </message>
    <message>
        <source>Native mirroring</source>
        <translation>Duplicación nativa</translation>
    </message>
    <message>
        <source>OWNCONF Info</source>
        <translation>Información de OWNCONF</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Imágenes de fondo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Definido por el usuario</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Día(s)</translation>
    </message>
    <message>
        <source>(Recommanded Size: 3840x2160 pixels)</source>
        <translation>(Tamaño recomendado: 3840x2160 píxeles)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>homescreenconfig::homescreenconfig</name>
    <message>
        <source>Open Files</source>
        <translation>Abrir archivos</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Formatos de archivo admitidos (*.png *.jpg *.jpeg *.bmp)</translation>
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
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>login</name>
    <message>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Iniciar sesión como usuario actual</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>The user name or the password is wrong</source>
        <translation>El nombre de usuario o la contraseña no son correctos</translation>
    </message>
    <message>
        <source>The account is locked</source>
        <translation>La cuenta está bloqueada</translation>
    </message>
</context>
</TS>
