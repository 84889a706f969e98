<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>This software enables  you to manage ZeloBeam products over the network.</source>
        <translation>Эта программа позволяет управлять продуктами ZeloBeam по сети.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
</context>
<context>
    <name>CUpgrade</name>
    <message>
        <source>The installer could not be saved.</source>
        <translation>Не удалось сохранить установщик.</translation>
    </message>
</context>
<context>
    <name>CUpgradeController</name>
    <message>
        <source>You need to be an administrator of this computer to upgrade ZeloDesk software.</source>
        <translation>Для обновления ZeloDesk необходимы права администратора этого компьютера.</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Firmware is up to date.</source>
        <translation>Установлена последняя версия прошивки.</translation>
    </message>
    <message>
        <source>Password should have 3~12 characters or digits.</source>
        <translation>Пароль должен содержать от 3 до 12 букв или цифр.</translation>
    </message>
    <message>
        <source>Server Not Found.</source>
        <translation>Сервер не найден.</translation>
    </message>
    <message>
        <source>Unknown Reasons.</source>
        <translation>Неизвестная причина.</translation>
    </message>
    <message>
        <source>No Settings Password.</source>
        <translation>Пароль настроек не задан.</translation>
    </message>
    <message>
        <source>Reboot is needed.</source>
        <translation>Требуется перезагрузка.</translation>
    </message>
    <message>
        <source>Hotspot mode is disabled when LAN is in use.</source>
        <translation>При использовании LAN режим точки доступа отключается.</translation>
    </message>
    <message>
        <source>Start.</source>
        <translation>Запуск.</translation>
    </message>
    <message>
        <source>No Internet access.</source>
        <translation>Нет доступа к Интернету.</translation>
    </message>
    <message>
        <source>Upgrade is available.</source>
        <translation>Доступно обновление.</translation>
    </message>
    <message>
        <source>Upgrade is unavailable.</source>
        <translation>Обновление недоступно.</translation>
    </message>
    <message>
        <source>Download is in progress.</source>
        <translation>Выполняется скачивание.</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Скачивание завершено.</translation>
    </message>
    <message>
        <source>Software Update Failed.</source>
        <translation>Не удалось обновить программу.</translation>
    </message>
    <message>
        <source>Install.</source>
        <translation>Установка.</translation>
    </message>
    <message>
        <source>Reboot.</source>
        <translation>Перезагрузка.</translation>
    </message>
    <message>
        <source>Clear.</source>
        <translation>Очистка.</translation>
    </message>
    <message>
        <source>Your software is up-to-date.</source>
        <translation>Установлена последняя версия программы.</translation>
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
        <translation>Все устройства</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Неназначенные устройства</translation>
    </message>
    <message>
        <source>Group List: </source>
        <translation>Список групп: </translation>
    </message>
    <message>
        <source>Multi Selection</source>
        <translation>Множественный выбор</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Изменить вид</translation>
    </message>
    <message>
        <source>Group List:</source>
        <translation>Список групп:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Hub List: </source>
        <translation>Список хабов: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>%1

The file is kept as it is. The next change saves a new device database and moves this file aside as:
%2</source>
        <translation>%1

Файл сохраняется без изменений. При следующем изменении будет сохранена новая база данных устройств, а этот файл будет отложен как:
%2</translation>
    </message>
</context>
<context>
    <name>DeviceDiscoveryMenuButton</name>
    <message>
        <source>Discover Devices</source>
        <translation>Обнаружить устройства</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Создать файл конфигурации</translation>
    </message>
</context>
<context>
    <name>DeviceListActionsMenu</name>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Скрыть/показать столбцы</translation>
    </message>
</context>
<context>
    <name>DeviceListUI</name>
    <message>
        <source>Device Manager</source>
        <translation>Диспетчер устройств</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>DeviceMenuButton</name>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Auto Discover</source>
        <translation>Автообнаружение</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Создать файл конфигурации</translation>
    </message>
</context>
<context>
    <name>DeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>Настройки устройства</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Название комнаты</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Редакция</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Назначить модератора</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Версия приложения</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Обновление по сети</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Версия сборки</translation>
    </message>
    <message>
        <source>Software Edition</source>
        <translation>Редакция ПО</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Пользователи в сети</translation>
    </message>
    <message>
        <source>Terminate Session</source>
        <translation>Завершить сеанс</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi and Bluetooth Features</source>
        <translation>Включить функции Wi-Fi и Bluetooth</translation>
    </message>
    <message>
        <source>WiFi Mode</source>
        <translation>Режим WiFi</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Настроить WiFi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WiFi IP</source>
        <translation>IP WiFi</translation>
    </message>
    <message>
        <source>Network Routing</source>
        <translation>Сетевая маршрутизация</translation>
    </message>
    <message>
        <source>Wi-Fi SSID</source>
        <translation>Wi-Fi SSID</translation>
    </message>
    <message>
        <source>Hotspot SSID</source>
        <translation>SSID точки доступа</translation>
    </message>
    <message>
        <source>Hotspot IP</source>
        <translation>IP точки доступа</translation>
    </message>
    <message>
        <source>LAN IP</source>
        <translation>IP LAN</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>MAC-адрес WiFi</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>MAC-адрес LAN</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Таймер сна</translation>
    </message>
    <message>
        <source>Do not enter sleep mode</source>
        <translation>Не переходить в спящий режим</translation>
    </message>
    <message>
        <source>Enter sleep mode after idle-timeout</source>
        <translation>Переходить в спящий режим после простоя</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Всегда включен</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Фильтр синего света</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Home Screen</source>
        <translation>Главный экран</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Settings Protection</source>
        <translation>Защита настроек</translation>
    </message>
    <message>
        <source>Set ...</source>
        <translation>Задать...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Forget Password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Блокировка экрана</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Задать пароль</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Настройка трансляции экрана</translation>
    </message>
    <message>
        <source>Enable Presentation</source>
        <translation>Включить презентацию</translation>
    </message>
    <message>
        <source>Disable Presentation</source>
        <translation>Отключить презентацию</translation>
    </message>
    <message>
        <source>Enable Google Cast</source>
        <translation>Включить Google Cast</translation>
    </message>
    <message>
        <source>Enable AirPlay</source>
        <translation>Включить AirPlay</translation>
    </message>
    <message>
        <source>Enable AirPlay Code</source>
        <translation>Включить код AirPlay</translation>
    </message>
    <message>
        <source>Enable Miracast</source>
        <translation>Включить Miracast</translation>
    </message>
    <message>
        <source>Enable Miracast PIN</source>
        <translation>Включить PIN-код Miracast</translation>
    </message>
    <message>
        <source>PIN Required</source>
        <translation>Требуется PIN-код</translation>
    </message>
    <message>
        <source>Require Agreement to Present</source>
        <translation>Запрашивать согласие на показ</translation>
    </message>
    <message>
        <source>Enable Network Stablility Monitor</source>
        <translation>Включить мониторинг стабильности сети</translation>
    </message>
    <message>
        <source>Cast Screen Method</source>
        <translation>Способ трансляции экрана</translation>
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
        <translation>Автовоспроизведение</translation>
    </message>
    <message>
        <source>Signage Setup</source>
        <translation>Настройка вывесок</translation>
    </message>
    <message>
        <source>Enable Signage</source>
        <translation>Включить вывески</translation>
    </message>
    <message>
        <source>Disable Signage</source>
        <translation>Отключить вывески</translation>
    </message>
    <message>
        <source>Auto-Play Setup</source>
        <translation>Настройка автовоспроизведения</translation>
    </message>
    <message>
        <source>Audo-start signage after idle-timeout</source>
        <translation>Автозапуск вывесок после простоя</translation>
    </message>
    <message>
        <source>Audo-start playlist</source>
        <translation>Автозапуск списка воспроизведения</translation>
    </message>
    <message>
        <source>Show connection info during signage playback</source>
        <translation>Показывать сведения о подключении во время показа вывесок</translation>
    </message>
    <message>
        <source>Auto-play from external storage upon it&apos;s insertion</source>
        <translation>Автовоспроизведение с внешнего накопителя при его подключении</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Initial user will be connected as</source>
        <translation>Первый пользователь подключается как</translation>
    </message>
    <message>
        <source>The moderator</source>
        <translation>Модератор</translation>
    </message>
    <message>
        <source>A normal user</source>
        <translation>Обычный пользователь</translation>
    </message>
    <message>
        <source>Proper moderator credentials are needed to be connected as the moderator.</source>
        <translation>Для подключения в качестве модератора требуются действительные учетные данные модератора.</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Auto Config</source>
        <translation>Автонастройка</translation>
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
        <translation>Язык</translation>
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
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>Enable HDMI-CEC</source>
        <translation>Включить HDMI-CEC</translation>
    </message>
    <message>
        <source>Enable Log Download</source>
        <translation>Включить скачивание журнала</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Enable App Store</source>
        <translation>Включить App Store</translation>
    </message>
    <message>
        <source>Enable Home-Screen Settings</source>
        <translation>Включить настройки главного экрана</translation>
    </message>
    <message>
        <source>NTP Setting</source>
        <translation>Настройка NTP</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Системное время</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>NTP-сервер</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Log Download</source>
        <translation>Скачивание журнала</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>Перезапустить устройство</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>Перезапустить ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Перезагрузить сейчас</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Ежедневная автоперезагрузка</translation>
    </message>
    <message>
        <source>Configure Device</source>
        <translation>Настроить устройство</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Загрузить файл конфигурации</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Настроить главный экран</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>Настроить вход по RFID</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунд</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Signage</source>
        <translation>Цифровые вывески</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>PIN Code settings</source>
        <translation>Настройки PIN-кода</translation>
    </message>
    <message>
        <source>Secure Connection</source>
        <translation>Защищенное подключение</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully, </source>
        <translation>Файл конфигурации успешно загружен, </translation>
    </message>
    <message>
        <source>please wait ...</source>
        <translation>подождите...</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully, </source>
        <translation>Файл сброса пароля успешно загружен, </translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Неверный формат файла.</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>Последнее воспроизведение</translation>
    </message>
    <message>
        <source>Not Selected</source>
        <translation>Не выбрано</translation>
    </message>
</context>
<context>
    <name>DeviceTableBase</name>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Дважды щелкните для изменения.</translation>
    </message>
    <message>
        <source>Drag Item to left side to change Group.</source>
        <translation>Перетащите элемент влево, чтобы изменить группу.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>DeviceTypeSelectDialog</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Настройка главного экрана</translation>
    </message>
    <message>
        <source>Multiple device types have been detected. Please specify one device type.</source>
        <translation>Обнаружено несколько типов устройств. Укажите один тип устройства.</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Тип устройства</translation>
    </message>
</context>
<context>
    <name>DeviceUI</name>
    <message>
        <source>Add New Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Название комнаты</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Duplicate Device</source>
        <translation>Повторяющееся устройство</translation>
    </message>
    <message>
        <source>The device has been added before as below:</source>
        <translation>Это устройство уже было добавлено:</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Add another one&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Добавить еще одно&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Хаб</translation>
    </message>
    <message>
        <source>Create New Device</source>
        <translation>Создать устройство</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Изменить устройство</translation>
    </message>
    <message>
        <source>Duplicate Device Found</source>
        <translation>Найдено повторяющееся устройство</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>DuplicateListUI</name>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Объединить повторяющиеся записи</translation>
    </message>
    <message>
        <source>The following records have conflicting Group info. Please select the one you desire.</source>
        <translation>Следующие записи содержат противоречивые сведения о группе. Выберите нужную запись.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Название комнаты</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ExportMenuButton</name>
    <message>
        <source>To HTML</source>
        <translation>В HTML</translation>
    </message>
    <message>
        <source>To CSV</source>
        <translation>В CSV</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateUI</name>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Название комнаты</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>On-Premises Update</source>
        <translation>Локальное обновление</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selected : &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Выбрано: &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Обновление по сети</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Все устройства</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Устройства в сети</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Update the firmware of %1 device(s) now?
The devices restart when the update is installed.</source>
        <translation>Обновить прошивку %1 устройств(а) сейчас?
Устройства перезагрузятся после установки обновления.</translation>
    </message>
    <message>
        <source>No device is checked.</source>
        <translation>Не отмечено ни одного устройства.</translation>
    </message>
</context>
<context>
    <name>GenConfigFile</name>
    <message>
        <source>Generate Configuration File</source>
        <translation>Создать файл конфигурации</translation>
    </message>
    <message>
        <source>1. Which device type are you like to setup?</source>
        <translation>1. Какой тип устройства вы хотите настроить?</translation>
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
        <translation>2. Включена ли на вашем устройстве защита настроек?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Current Settings Password:</source>
        <translation>Текущий пароль настроек:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Редакция:</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Корпоративная</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Часовой пояс:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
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
        <translation>Удалить пароль настроек:</translation>
    </message>
    <message>
        <source>New Settings Password:</source>
        <translation>Новый пароль настроек:</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi &amp; Bluetooth:</source>
        <translation>Включить Wi-Fi &amp; Bluetooth:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Безопасность:</translation>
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
        <translation>Идентификатор:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Настройка трансляции экрана</translation>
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
        <translation>Код AirPlay:</translation>
    </message>
    <message>
        <source>Miracast:</source>
        <translation>Miracast:</translation>
    </message>
    <message>
        <source>Miracast PIN:</source>
        <translation>PIN-код Miracast:</translation>
    </message>
    <message>
        <source>PIN Required:</source>
        <translation>Требуется PIN-код:</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Reporting Service:</source>
        <translation>Служба отчетов:</translation>
    </message>
    <message>
        <source>Report Period:</source>
        <translation>Период отчетов:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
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
        <translation>Номер порта:</translation>
    </message>
    <message>
        <source>ZeloSign Cloud</source>
        <translation>ZeloSign Cloud</translation>
    </message>
    <message>
        <source>Cloud Service:</source>
        <translation>Облачная служба:</translation>
    </message>
    <message>
        <source>Default Web Address (URL)</source>
        <translation>Веб-адрес по умолчанию (URL)</translation>
    </message>
    <message>
        <source>Web Address (URL):</source>
        <translation>Веб-адрес (URL):</translation>
    </message>
    <message>
        <source>https://signage-cloud.invalid/</source>
        <translation>https://signage-cloud.invalid/</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>ID организации:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>File Saved successfully.</source>
        <translation>Файл успешно сохранен.</translation>
    </message>
</context>
<context>
    <name>GroupActionsMenu</name>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>Множественный выбор</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Сортировать по имени</translation>
    </message>
    <message>
        <source>Sort by Device Quantity</source>
        <translation>Сортировать по числу устройств</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Изменить вид</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Показать все скрытые</translation>
    </message>
</context>
<context>
    <name>GroupItemUI</name>
    <message>
        <source>Delete Group.</source>
        <translation>Удалить группу.</translation>
    </message>
    <message>
        <source>Edit Group.</source>
        <translation>Изменить группу.</translation>
    </message>
</context>
<context>
    <name>GroupUI</name>
    <message>
        <source>Add New Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Device Filter</source>
        <translation>Фильтр устройств</translation>
    </message>
    <message>
        <source>Devices:</source>
        <translation>Устройства:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Название комнаты</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Все устройства</translation>
    </message>
    <message>
        <source>Devices of this Hub</source>
        <translation>Устройства этого хаба</translation>
    </message>
    <message>
        <source>Devices of other Hubs</source>
        <translation>Устройства других хабов</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Неназначенные устройства</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Devices of this Group</source>
        <translation>Устройства этой группы</translation>
    </message>
    <message>
        <source>Devices of other Groups</source>
        <translation>Устройства других групп</translation>
    </message>
    <message>
        <source>Create New Hub</source>
        <translation>Создать хаб</translation>
    </message>
    <message>
        <source>Create New Group</source>
        <translation>Создать группу</translation>
    </message>
    <message>
        <source>Edit Hub</source>
        <translation>Изменить хаб</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Изменить группу</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Хаб</translation>
    </message>
    <message>
        <source>Group Name field empty.</source>
        <translation>Не указано имя группы.</translation>
    </message>
    <message>
        <source>Group already exists.</source>
        <translation>Группа уже существует.</translation>
    </message>
</context>
<context>
    <name>Group_ComboBoxItemDelegate</name>
    <message>
        <source>Unassigned Devices</source>
        <translation>Неназначенные устройства</translation>
    </message>
</context>
<context>
    <name>GroupedDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Group Operations</source>
        <translation>Действия с группой</translation>
    </message>
    <message>
        <source>Not sent: the settings password was refused.</source>
        <translation>Не отправлено: пароль настроек отклонен.</translation>
    </message>
    <message>
        <source>Not sent: the device cannot be reached.</source>
        <translation>Не отправлено: устройство недоступно.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Отправка...</translation>
    </message>
    <message>
        <source>No answer from the device.</source>
        <translation>Устройство не отвечает.</translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Неверный формат файла.</translation>
    </message>
</context>
<context>
    <name>InputPassword</name>
    <message>
        <source>Enter Password to Continue</source>
        <translation>Введите пароль для продолжения</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Запомнить</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Пароль не может быть пустым. Повторить?</translation>
    </message>
</context>
<context>
    <name>LightBoxMessageUI</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>LocalUpgradeSelectDialog</name>
    <message>
        <source>Select File</source>
        <translation>Выбор файла</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Browse&lt;/span&gt;&amp;quot; to select or &lt;span style=&quot; font-weight:600;&quot;&gt;drop&lt;/span&gt; the firmware package here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Нажмите &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Обзор&lt;/span&gt;&amp;quot;, чтобы выбрать пакет прошивки, или &lt;span style=&quot; font-weight:600;&quot;&gt;перетащите&lt;/span&gt; его сюда.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Имя задачи</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package:</source>
        <translation>Устройства (%1) будут обновлены до следующего пакета прошивки:</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package.</source>
        <translation>Устройства (%1) будут обновлены до следующего пакета прошивки.</translation>
    </message>
    <message>
        <source>Applicable Model</source>
        <translation>Подходящая модель</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Extracting the firmware package...</source>
        <translation>Распаковка пакета прошивки...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Обновление прошивки</translation>
    </message>
</context>
<context>
    <name>LogoUploader</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Настройка главного экрана</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>(256, 256)</source>
        <translation>(256, 256)</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Cropped</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Full Sized</source>
        <translation>Полный размер</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Результат:</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Открыть файл изображения</translation>
    </message>
    <message>
        <source>Image formats (*.png *.jpg *.jpeg)</source>
        <translation>Форматы изображений (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Image file is saved successfully.</source>
        <translation>Файл изображения успешно сохранен.</translation>
    </message>
    <message>
        <source>Failed to save the image file.</source>
        <translation>Не удалось сохранить файл изображения.</translation>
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
        <translation>Выход</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Отключено.</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Подключено.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Logo is uploaded successfully.</source>
        <translation>Логотип успешно загружен.</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Задать пароль</translation>
    </message>
    <message>
        <source>Upload Reset Password File</source>
        <translation>Загрузить файл сброса пароля</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully.</source>
        <translation>Файл сброса пароля успешно загружен.</translation>
    </message>
    <message>
        <source>Upload Reset Password File is not allowed with online users.</source>
        <translation>Загрузка файла сброса пароля невозможна, пока в сети есть пользователи.</translation>
    </message>
    <message>
        <source>Failed to upload Password Reset File.</source>
        <translation>Не удалось загрузить файл сброса пароля.</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Загрузить файл конфигурации</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully.</source>
        <translation>Файл конфигурации успешно загружен.</translation>
    </message>
    <message>
        <source>Upload Configuration File is not allowed with online users.</source>
        <translation>Загрузка файла конфигурации невозможна, пока в сети есть пользователи.</translation>
    </message>
    <message>
        <source>Failed to upload Configuration File.</source>
        <translation>Не удалось загрузить файл конфигурации.</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Назначить модератора</translation>
    </message>
    <message>
        <source>Moderators are set successfully.</source>
        <translation>Модераторы успешно назначены.</translation>
    </message>
    <message>
        <source>Failed to set moderators.</source>
        <translation>Не удалось назначить модераторов.</translation>
    </message>
    <message>
        <source>Moderator settings are uploaded successfully.</source>
        <translation>Настройки модератора успешно загружены.</translation>
    </message>
    <message>
        <source>Failed to upload moderator settings.</source>
        <translation>Не удалось загрузить настройки модератора.</translation>
    </message>
    <message>
        <source>Moderator settings are downloaded from the device successfully.</source>
        <translation>Настройки модератора успешно скачаны с устройства.</translation>
    </message>
    <message>
        <source>Failed to download moderator settings.</source>
        <translation>Не удалось скачать настройки модератора.</translation>
    </message>
    <message>
        <source>Reset successfully.</source>
        <translation>Сброс выполнен успешно.</translation>
    </message>
    <message>
        <source>Device Name is changed successfully.</source>
        <translation>Имя устройства успешно изменено.</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>Полный сброс</translation>
    </message>
    <message>
        <source>Failed to Full Restart.</source>
        <translation>Не удалось выполнить полный перезапуск.</translation>
    </message>
    <message>
        <source>Quick Reset</source>
        <translation>Быстрый сброс</translation>
    </message>
    <message>
        <source>Failed to Quick Restart.</source>
        <translation>Не удалось выполнить быстрый перезапуск.</translation>
    </message>
    <message>
        <source>Failed to set Device Name.</source>
        <translation>Не удалось задать имя устройства.</translation>
    </message>
    <message>
        <source>Network is configured successfully.</source>
        <translation>Сеть успешно настроена.</translation>
    </message>
    <message>
        <source>Failed to configure WiFi.</source>
        <translation>Не удалось настроить WiFi.</translation>
    </message>
    <message>
        <source>Configuring WiFi, please wait ...</source>
        <translation>Настройка WiFi, подождите...</translation>
    </message>
    <message>
        <source>Password is changed successfully.</source>
        <translation>Пароль успешно изменен.</translation>
    </message>
    <message>
        <source>Failed to set Password.</source>
        <translation>Не удалось задать пароль.</translation>
    </message>
    <message>
        <source>Password is removed successfully.</source>
        <translation>Пароль успешно удален.</translation>
    </message>
    <message>
        <source>Failed to remove Password.</source>
        <translation>Не удалось удалить пароль.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Password already exists.</source>
        <translation>Пароль уже существует.</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Display is configured successfully.</source>
        <translation>Дисплей успешно настроен.</translation>
    </message>
    <message>
        <source>Failed to configure Display.</source>
        <translation>Не удалось настроить дисплей.</translation>
    </message>
    <message>
        <source>Configuring Display, please wait ...</source>
        <translation>Настройка дисплея, подождите...</translation>
    </message>
    <message>
        <source>Failed to connect to Upgrade Service.</source>
        <translation>Не удалось подключиться к службе обновлений.</translation>
    </message>
    <message>
        <source>No permission.</source>
        <translation>Нет разрешения.</translation>
    </message>
    <message>
        <source>Sorry, something went wrong.</source>
        <translation>Извините, что-то пошло не так.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Action canceled.</source>
        <translation>Действие отменено.</translation>
    </message>
    <message>
        <source>Start synchronization.</source>
        <translation>Синхронизация запущена.</translation>
    </message>
    <message>
        <source>Synchronization finished.</source>
        <translation>Синхронизация завершена.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Waiting for network connection...</source>
        <translation>Ожидание сетевого подключения...</translation>
    </message>
    <message>
        <source>Moderator settings are removed successfully.</source>
        <translation>Настройки модератора успешно удалены.</translation>
    </message>
    <message>
        <source>Password doesn&apos;t match.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>System is busy.</source>
        <translation>Система занята.</translation>
    </message>
    <message>
        <source>Open Moderator Settings File</source>
        <translation>Открыть файл настроек модератора</translation>
    </message>
    <message>
        <source>ZeloBeam Moderator Credentials (*.zbmc)</source>
        <translation>Учетные данные модераторов ZeloBeam (*.zbmc)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Чтение файла</translation>
    </message>
    <message>
        <source>Create File</source>
        <translation>Создание файла</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Не удается открыть файл:
%1</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Не удается создать файл</translation>
    </message>
    <message>
        <source>Save Log file</source>
        <translation>Сохранить файл журнала</translation>
    </message>
    <message>
        <source>*.log</source>
        <translation>*.log</translation>
    </message>
    <message>
        <source>Zelo Auto Configuration File (*.xml)</source>
        <translation>Файл автонастройки Zelo (*.xml)</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>Двоичный файл (*.bin)</translation>
    </message>
    <message>
        <source>Login successfully</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Не удалось войти</translation>
    </message>
    <message>
        <source>Login timeout, please check the network settings</source>
        <translation>Истекло время ожидания входа. Проверьте настройки сети</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Password must be between 8-12 characters, and must contain an uppercase letter (A-Z), a lowercase letter (a-z) and a number (0-9).</source>
        <translation>Пароль должен содержать от 8 до 12 символов, включая заглавную букву (A-Z), строчную букву (a-z) и цифру (0-9).</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Пароль не может быть пустым. Повторить?</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>MAC-адрес WiFi</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>MAC-адрес LAN</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <source>Failed to sync data with the Backend Server</source>
        <translation>Не удалось синхронизировать данные с сервером</translation>
    </message>
    <message>
        <source>Change pincode setting is not allowed for online users</source>
        <translation>Изменение настроек PIN-кода невозможно, пока в сети есть пользователи</translation>
    </message>
    <message>
        <source>Failed to connect to the Backend Server</source>
        <translation>Не удалось подключиться к серверу</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Ошибка аутентификации</translation>
    </message>
    <message>
        <source>You must restart the program to apply these changes.</source>
        <translation>Чтобы применить изменения, необходимо перезапустить программу.</translation>
    </message>
    <message>
        <source>Group Name must NOT contains &quot;|&quot; character</source>
        <translation>Имя группы не должно содержать символ &quot;|&quot;</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Щелкните для изменения</translation>
    </message>
    <message>
        <source>User Name can&apos;t be empty</source>
        <translation>Имя пользователя не может быть пустым</translation>
    </message>
    <message>
        <source>IP address is incorrect. Please enter again.</source>
        <translation>Неверный IP-адрес. Введите его еще раз.</translation>
    </message>
    <message>
        <source>Invalid access</source>
        <translation>Недопустимый доступ</translation>
    </message>
    <message>
        <source>You must restart the program and login again</source>
        <translation>Необходимо перезапустить программу и снова войти</translation>
    </message>
    <message>
        <source>Data Conflict</source>
        <translation>Конфликт данных</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Ошибка скачивания</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Простой</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>Включить сервер БД</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>%1 Zelo. All rights reserved.</source>
        <translation>%1 Zelo. Все права защищены.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Please select at least one day.</source>
        <translation>Выберите хотя бы один день.</translation>
    </message>
    <message>
        <source>Turn-on time should be ahead of turn-off time.</source>
        <translation>Время включения должно быть раньше времени выключения.</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Таймер сна</translation>
    </message>
    <message>
        <source>DB Server Access Mode</source>
        <translation>Режим доступа к серверу БД</translation>
    </message>
    <message>
        <source>Someone is connecting to the device. Please try again when nobody is online.</source>
        <translation>К устройству подключается пользователь. Повторите попытку, когда в сети никого не будет.</translation>
    </message>
    <message>
        <source>Sleep Timer has been set up  successfully.</source>
        <translation>Таймер сна успешно настроен.</translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation>Выполняется.</translation>
    </message>
    <message>
        <source>Device is asleep. Please try again after device is awake.</source>
        <translation>Устройство находится в спящем режиме. Повторите попытку после его пробуждения.</translation>
    </message>
    <message>
        <source>SSID can&apos;t be empty</source>
        <translation>SSID не может быть пустым</translation>
    </message>
    <message>
        <source>SSID is too long</source>
        <translation>Слишком длинный SSID</translation>
    </message>
    <message>
        <source>Password must have at least %1 characters</source>
        <translation>Пароль должен содержать не менее %1 символов</translation>
    </message>
    <message>
        <source>Try again?</source>
        <translation>Повторить?</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Идентификатор</translation>
    </message>
    <message>
        <source>Password is entered incorrectly three times.</source>
        <translation>Пароль трижды введен неверно.</translation>
    </message>
    <message>
        <source>Configure Protection</source>
        <translation>Настроить защиту</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Отключить защиту</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Включить защиту</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>Оставить локальные</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Slideshow Configuration</source>
        <translation>Настройка слайд-шоу</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1 is sleeping</source>
        <translation>%1 в спящем режиме</translation>
    </message>
    <message>
        <source>%1 is online</source>
        <translation>%1 в сети</translation>
    </message>
    <message>
        <source>%1 is offline</source>
        <translation>%1 не в сети</translation>
    </message>
    <message>
        <source>Double click to turn on the display</source>
        <translation>Дважды щелкните, чтобы включить дисплей</translation>
    </message>
    <message>
        <source>Double click to turn off the display</source>
        <translation>Дважды щелкните, чтобы выключить дисплей</translation>
    </message>
    <message>
        <source>Do you want to turn on the display for %1?</source>
        <translation>Включить дисплей для %1?</translation>
    </message>
    <message>
        <source>Do you want to turn off the display for %1?</source>
        <translation>Выключить дисплей для %1?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Settings Protection Enabled</source>
        <translation>Защита настроек включена</translation>
    </message>
    <message>
        <source>Settings Protection Disabled</source>
        <translation>Защита настроек отключена</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Корпоративная</translation>
    </message>
    <message>
        <source>Your software needs to be upgraded to work with this Zelo device.</source>
        <translation>Для работы с этим устройством Zelo необходимо обновить программу.</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Настроить WiFi</translation>
    </message>
    <message>
        <source>Please turn on WiFi before configuring</source>
        <translation>Перед настройкой включите WiFi</translation>
    </message>
    <message>
        <source>Turn on WiFi</source>
        <translation>Включить WiFi</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Выключить WiFi</translation>
    </message>
    <message>
        <source>Open Routing Config File</source>
        <translation>Открыть файл конфигурации маршрутизации</translation>
    </message>
    <message>
        <source>Routing Config File is opened succesfully.</source>
        <translation>Файл конфигурации маршрутизации успешно открыт.</translation>
    </message>
    <message>
        <source>ZeloBeam Routing Config (*.zbrc)</source>
        <translation>Конфигурация маршрутизации ZeloBeam (*.zbrc)</translation>
    </message>
    <message>
        <source>Save Routing Config File</source>
        <translation>Сохранить файл конфигурации маршрутизации</translation>
    </message>
    <message>
        <source>Routing status retrieving...</source>
        <translation>Получение состояния маршрутизации...</translation>
    </message>
    <message>
        <source>Routing status retrieve failed.</source>
        <translation>Не удалось получить состояние маршрутизации.</translation>
    </message>
    <message>
        <source>Failed to load from device.</source>
        <translation>Не удалось загрузить с устройства.</translation>
    </message>
    <message>
        <source>Failed to restore device default.</source>
        <translation>Не удалось восстановить настройки устройства по умолчанию.</translation>
    </message>
    <message>
        <source>Upload Failed.</source>
        <translation>Ошибка загрузки.</translation>
    </message>
    <message>
        <source>Upload Routing Config File</source>
        <translation>Загрузить файл конфигурации маршрутизации</translation>
    </message>
    <message>
        <source>Group Options Menu</source>
        <translation>Меню параметров группы</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Спящий режим</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>%1 Groups Selected</source>
        <translation>Выбрано групп: %1</translation>
    </message>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Дважды щелкните для изменения.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Показать все скрытые</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Не поддерживается</translation>
    </message>
    <message>
        <source>Discard Duplicate Devices</source>
        <translation>Отбросить повторяющиеся устройства</translation>
    </message>
    <message>
        <source>No duplicate device found</source>
        <translation>Повторяющиеся устройства не найдены</translation>
    </message>
    <message>
        <source>%1 duplicate device(s) found</source>
        <translation>Найдено повторяющихся устройств: %1</translation>
    </message>
    <message>
        <source>Push Firmware</source>
        <translation>Отправить прошивку</translation>
    </message>
    <message>
        <source>Keeping the temporary files will eliminate the need to extract this firmware package again. Do you want to keep them?</source>
        <translation>Если сохранить временные файлы, повторно распаковывать этот пакет прошивки не потребуется. Сохранить их?</translation>
    </message>
    <message>
        <source>Are you sure to cancel the firmware update?
Cancellation will not affect any in-progress updates.</source>
        <translation>Отменить обновление прошивки?
Отмена не повлияет на уже выполняющиеся обновления.</translation>
    </message>
    <message>
        <source>Zelo Upgrade Package (*.zpkg)</source>
        <translation>Пакет обновления Zelo (*.zpkg)</translation>
    </message>
    <message>
        <source>Exceeded maximum 1000 quantity of updating devices, please try again.</source>
        <translation>Превышено максимальное число обновляемых устройств (1000). Повторите попытку.</translation>
    </message>
    <message>
        <source>The selected file is an invalid firmware package. Please select again.</source>
        <translation>Выбранный файл не является допустимым пакетом прошивки. Выберите другой файл.</translation>
    </message>
    <message>
        <source>Updating %1 device(s) to version %2</source>
        <translation>Обновление устройств (%1) до версии %2</translation>
    </message>
    <message>
        <source>%1 device(s) are updated successfully.</source>
        <translation>Успешно обновлено устройств: %1.</translation>
    </message>
    <message>
        <source>Verifying the firmware package.</source>
        <translation>Проверка пакета прошивки.</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Выполняется обновление прошивки...</translation>
    </message>
    <message>
        <source>Firmware update completed successfully.</source>
        <translation>Обновление прошивки успешно завершено.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>Не удалось обновить прошивку.</translation>
    </message>
    <message>
        <source>The firmware package is incompatible with the device.</source>
        <translation>Пакет прошивки несовместим с устройством.</translation>
    </message>
    <message>
        <source>Failed to connect to device.</source>
        <translation>Не удалось подключиться к устройству.</translation>
    </message>
    <message>
        <source>The firmware package is corrupted or invalid.</source>
        <translation>Пакет прошивки поврежден или недействителен.</translation>
    </message>
    <message>
        <source>Failed to start firmware update.</source>
        <translation>Не удалось запустить обновление прошивки.</translation>
    </message>
    <message>
        <source>Failed to cancel firmware update.</source>
        <translation>Не удалось отменить обновление прошивки.</translation>
    </message>
    <message>
        <source>Failed to complete firmware update.</source>
        <translation>Не удалось завершить обновление прошивки.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Обновлено</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>Failed to write to your computer storage.</source>
        <translation>Не удалось выполнить запись на диск компьютера.</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>Недостаточно места на диске.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Does your device have Settings Lock Enabled?</source>
        <translation>Включена ли на вашем устройстве блокировка настроек?</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Хаб</translation>
    </message>
    <message>
        <source>Hub List</source>
        <translation>Список хабов</translation>
    </message>
    <message>
        <source>ZP Live Session</source>
        <translation>Сеанс ZP Live</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Начать сеанс</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Остановить сеанс</translation>
    </message>
    <message>
        <source>Please select a source to start ZP Live Session</source>
        <translation>Выберите источник, чтобы начать сеанс ZP Live</translation>
    </message>
    <message>
        <source>Data on Fleet Console and the devices indicates conflicting Hub configuration.</source>
        <translation>Данные Fleet Console и устройств содержат противоречивую конфигурацию хабов.</translation>
    </message>
    <message>
        <source>Failed to start Session</source>
        <translation>Не удалось начать сеанс</translation>
    </message>
    <message>
        <source>Failed to stop Session</source>
        <translation>Не удалось остановить сеанс</translation>
    </message>
    <message>
        <source>Failed to update Hub</source>
        <translation>Не удалось обновить хаб</translation>
    </message>
    <message>
        <source>Double click to set Moderator</source>
        <translation>Дважды щелкните, чтобы назначить модератора</translation>
    </message>
    <message>
        <source>Double click to set source of ZP Live Session</source>
        <translation>Дважды щелкните, чтобы выбрать источник сеанса ZP Live</translation>
    </message>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Объединить повторяющиеся записи</translation>
    </message>
    <message>
        <source>%1 duplicated record(s) are found, Do you want to merge them?</source>
        <translation>Найдено повторяющихся записей: %1. Объединить их?</translation>
    </message>
    <message>
        <source>No duplicated record(s) are found.</source>
        <translation>Повторяющиеся записи не найдены.</translation>
    </message>
    <message>
        <source>Duplicated record(s) are merged successfully.</source>
        <translation>Повторяющиеся записи успешно объединены.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Invalid Organization ID</source>
        <translation>Недопустимый ID организации</translation>
    </message>
    <message>
        <source>Password must be between 4 to 12 characters, and contain letters, numbers or symbols.</source>
        <translation>Пароль должен содержать от 4 до 12 символов: буквы, цифры или специальные символы.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Пользователи в сети</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Device is added successfully</source>
        <translation>Устройство успешно добавлено</translation>
    </message>
    <message>
        <source>Device is replaced successfully</source>
        <translation>Устройство успешно заменено</translation>
    </message>
    <message>
        <source>Not enough space in device storage</source>
        <translation>Недостаточно места в памяти устройства</translation>
    </message>
    <message>
        <source>Failed to add device</source>
        <translation>Не удалось добавить устройство</translation>
    </message>
    <message>
        <source>Failed to replace device</source>
        <translation>Не удалось заменить устройство</translation>
    </message>
    <message>
        <source>In-use : %1 User(s)</source>
        <translation>Используется пользователями: %1</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
    <message>
        <source>Please use ZeloSign Cloud to manage signage features of this device.</source>
        <translation>Для управления цифровыми вывесками на этом устройстве используйте ZeloSign Cloud.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Firmware update is in progress. Please wait for its completion.</source>
        <translation>Выполняется обновление прошивки. Дождитесь его завершения.</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>Перезапустить ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Перезагрузить сейчас</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Ежедневная автоперезагрузка</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Failed to load file</source>
        <translation>Не удалось загрузить файл</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>Файл успешно сохранен.</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>Не удалось сохранить файл.</translation>
    </message>
    <message>
        <source>Zelo Fleet Console Device List (*.xml)</source>
        <translation>Список устройств Zelo Fleet Console (*.xml)</translation>
    </message>
    <message>
        <source>Import Device List</source>
        <translation>Импорт списка устройств</translation>
    </message>
    <message>
        <source>Export Device List</source>
        <translation>Экспорт списка устройств</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>%1 device(s) are imported successfully.</source>
        <translation>Успешно импортировано устройств: %1.</translation>
    </message>
    <message>
        <source>%1 device(s) are skipped due to duplications.</source>
        <translation>Пропущено повторяющихся устройств: %1.</translation>
    </message>
    <message>
        <source>Failed to import existing devices.</source>
        <translation>Не удалось импортировать существующие устройства.</translation>
    </message>
    <message>
        <source>Failed to import due to errors in the device file.</source>
        <translation>Не удалось выполнить импорт из-за ошибок в файле устройств.</translation>
    </message>
    <message>
        <source>%1 device(s) are exported successfully.</source>
        <translation>Успешно экспортировано устройств: %1.</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Фильтр синего света</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Настроить главный экран</translation>
    </message>
    <message>
        <source>Configure Background</source>
        <translation>Настроить фон</translation>
    </message>
    <message>
        <source>Home Screen Configuration</source>
        <translation>Настройка главного экрана</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Background images: upload in progress</source>
        <translation>Фоновые изображения: выполняется загрузка</translation>
    </message>
    <message>
        <source>Wound you like to cancel the upload?</source>
        <translation>Отменить загрузку?</translation>
    </message>
    <message>
        <source>If you want to apply another settings, please wait util the current upload is done.</source>
        <translation>Чтобы применить другие настройки, дождитесь завершения текущей загрузки.</translation>
    </message>
    <message>
        <source>Wound you like to cancel current upload and make a new settings?</source>
        <translation>Отменить текущую загрузку и задать новые настройки?</translation>
    </message>
    <message>
        <source>Please enter password to get more Signage information</source>
        <translation>Введите пароль, чтобы получить дополнительные сведения о вывесках</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Подробнее...</translation>
    </message>
    <message>
        <source>Device is offline.</source>
        <translation>Устройство не в сети.</translation>
    </message>
    <message>
        <source>The Device is locked</source>
        <translation>Устройство заблокировано</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Recommanded dimensions: %1</source>
        <translation>Рекомендуемый размер: %1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Please make sure RS232 cable is installed properly between the OPS module and the LCD panel.</source>
        <translation>Убедитесь, что кабель RS232 правильно подключен между модулем OPS и ЖК-панелью.</translation>
    </message>
    <message>
        <source>RFID Login</source>
        <translation>Вход по RFID</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>Настроить вход по RFID</translation>
    </message>
    <message>
        <source>Duplicate tag ID.</source>
        <translation>Повторяющийся ID метки.</translation>
    </message>
    <message>
        <source>Plug in your RFID reader. If you have installed before please replug in again.</source>
        <translation>Подключите RFID-считыватель. Если он уже был подключен, отключите его и подключите снова.</translation>
    </message>
    <message>
        <source>Detecting the RFID reader ...</source>
        <translation>Обнаружение RFID-считывателя...</translation>
    </message>
    <message>
        <source>Following device will be submitted</source>
        <translation>Будет отправлено следующее устройство</translation>
    </message>
    <message>
        <source>The following device already existed</source>
        <translation>Следующее устройство уже существует</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Скачивание завершено.</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Загрузить...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>%1 record(s) are imported successfully.</source>
        <translation>Успешно импортировано записей: %1.</translation>
    </message>
    <message>
        <source>%1 record(s) are skipped due to duplications.</source>
        <translation>Пропущено повторяющихся записей: %1.</translation>
    </message>
    <message>
        <source>No available records found.</source>
        <translation>Доступные записи не найдены.</translation>
    </message>
    <message>
        <source>This would replace all current lists and be unable to recover. Are you sure to continue?</source>
        <translation>Все текущие списки будут заменены без возможности восстановления. Продолжить?</translation>
    </message>
    <message>
        <source>Are you sure to remove all current RFID login list?</source>
        <translation>Удалить весь текущий список входа по RFID?</translation>
    </message>
    <message>
        <source>Are you sure to clear all RFID data and reader(s) from all devices?</source>
        <translation>Удалить все данные RFID и считыватели со всех устройств?</translation>
    </message>
    <message>
        <source>Please add the RFID reader.</source>
        <translation>Добавьте RFID-считыватель.</translation>
    </message>
    <message>
        <source>Update to device</source>
        <translation>Обновить на устройстве</translation>
    </message>
    <message>
        <source>Failed to export the RFID login list.</source>
        <translation>Не удалось экспортировать список входа по RFID.</translation>
    </message>
    <message>
        <source>Failed to remove the RFID login list.</source>
        <translation>Не удалось удалить список входа по RFID.</translation>
    </message>
    <message>
        <source>Failed to clear device(s).</source>
        <translation>Не удалось очистить устройства.</translation>
    </message>
    <message>
        <source>Failed to update device(s).</source>
        <translation>Не удалось обновить устройства.</translation>
    </message>
    <message>
        <source>The RFID tag ID can not be empty.</source>
        <translation>ID RFID-метки не может быть пустым.</translation>
    </message>
    <message>
        <source>The above list is allowed to lock or unlock screen with the RFID Reader.</source>
        <translation>Метки из списка выше позволяют блокировать и разблокировать экран с помощью RFID-считывателя.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Объявление</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>Message cannot be empty.</source>
        <translation>Сообщение не может быть пустым.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>Имя уже существует.</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Название комнаты</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Без пароля</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Блокировка экрана</translation>
    </message>
    <message>
        <source>Room name can not be empty.</source>
        <translation>Название комнаты не может быть пустым.</translation>
    </message>
    <message>
        <source>Device Name field is empty.</source>
        <translation>Не указано имя устройства.</translation>
    </message>
    <message>
        <source>IP Address already exists.</source>
        <translation>IP-адрес уже существует.</translation>
    </message>
    <message>
        <source>Configure Screen Lock</source>
        <translation>Настроить блокировку экрана</translation>
    </message>
    <message>
        <source>Applying sleep timer settings may turn off autoplay, do you want to continue?</source>
        <translation>Применение таймера сна может отключить автовоспроизведение. Продолжить?</translation>
    </message>
    <message>
        <source>Applying autoplay settings may turn off the sleep timer feature, do you want to continue?</source>
        <translation>Применение автовоспроизведения может отключить таймер сна. Продолжить?</translation>
    </message>
</context>
<context>
    <name>ModeratorCredentialsUI</name>
    <message>
        <source>Load ...</source>
        <translation>Загрузить...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Загрузить с устройства</translation>
    </message>
    <message>
        <source>Remove (Device Side)</source>
        <translation>Удалить (на устройстве)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>RFID Login List</source>
        <translation>Список входа по RFID</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Содержимое:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>This device does not support RFID login lists.</source>
        <translation>Это устройство не поддерживает списки входа по RFID.</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID поставщика</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID продукта</translation>
    </message>
    <message>
        <source>Tag ID</source>
        <translation>ID метки</translation>
    </message>
    <message>
        <source>Moderator Credentials</source>
        <translation>Учетные данные модераторов</translation>
    </message>
    <message>
        <source>%1 saved line(s) could not be read; the old lists are kept as .bak files.</source>
        <translation>Не удалось прочитать сохраненные строки (%1); старые списки сохранены как файлы .bak.</translation>
    </message>
    <message>
        <source>Save Moderator Settings</source>
        <translation>Сохранить настройки модераторов</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Записать файл</translation>
    </message>
    <message>
        <source>Moderator settings are saved successfully.</source>
        <translation>Настройки модераторов успешно сохранены.</translation>
    </message>
    <message>
        <source>%1 line(s) could not be read.</source>
        <translation>Не удалось прочитать строки: %1.</translation>
    </message>
    <message>
        <source>Moderator settings are opened successfully.</source>
        <translation>Настройки модераторов успешно открыты.</translation>
    </message>
    <message>
        <source>Commas and line breaks cannot be stored in the list.</source>
        <translation>Запятые и переносы строк нельзя сохранить в списке.</translation>
    </message>
    <message>
        <source>Password should have 4 ~ 24 characters or digits.</source>
        <translation>Пароль должен содержать от 4 до 24 букв или цифр.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Not sent to: %1</source>
        <translation>Не отправлено: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System Preferences</source>
        <translation>Системные параметры</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Номер порта:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset to Default Value.</source>
        <translation>Восстановить значения по умолчанию.</translation>
    </message>
    <message>
        <source>Auto IP Correction by Device Discovery</source>
        <translation>Автоисправление IP при обнаружении устройств</translation>
    </message>
    <message>
        <source>DB Server</source>
        <translation>Сервер БД</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>Включить сервер БД</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>(Default port : 8080)</source>
        <translation>(Порт по умолчанию: 8080)</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Войти как текущий пользователь</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
</context>
<context>
    <name>RESTfulReq</name>
    <message>
        <source>The value of %1 cannot contain the character &quot;&amp;&quot;.</source>
        <translation>Значение %1 не может содержать символ &quot;&amp;&quot;.</translation>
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
        <translation>Поиск устройств Zelo, отправляющих отчеты на этот компьютер...</translation>
    </message>
    <message>
        <source>Note:&quot;Reporting Service&quot; on Zelo devices should be enabled properly.</source>
        <translation>Примечание: на устройствах Zelo должна быть правильно включена &quot;Служба отчетов&quot;.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>MAC-адрес WiFi</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>MAC-адрес LAN</translation>
    </message>
    <message>
        <source>WIFI Mode</source>
        <translation>Режим WiFi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI IP Address</source>
        <translation>IP-адрес WiFi</translation>
    </message>
    <message>
        <source>LAN IP Address</source>
        <translation>IP-адрес LAN</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>Не удается записать файл &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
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
        <translation>Ежедневная автоперезагрузка</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Reboot daily at</source>
        <translation>Ежедневная перезагрузка в</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>RfidCredentialsActionsMenu</name>
    <message>
        <source>Import from ...</source>
        <translation>Импорт из...</translation>
    </message>
    <message>
        <source>Load from device</source>
        <translation>Загрузить с устройства</translation>
    </message>
    <message>
        <source>Export to ...</source>
        <translation>Экспорт в...</translation>
    </message>
    <message>
        <source>Remove login list</source>
        <translation>Удалить список входа</translation>
    </message>
    <message>
        <source>Clear device</source>
        <translation>Очистить устройство</translation>
    </message>
</context>
<context>
    <name>RfidReaderActionsButton</name>
    <message>
        <source>RFID Readers </source>
        <translation>RFID-считыватели </translation>
    </message>
    <message>
        <source>New RFID Reader</source>
        <translation>Новый RFID-считыватель</translation>
    </message>
</context>
<context>
    <name>RoutingTableConfig</name>
    <message>
        <source>Network Routing</source>
        <translation>Сетевая маршрутизация</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Загрузить...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Загрузить с устройства</translation>
    </message>
    <message>
        <source>Restore Device Default</source>
        <translation>Восстановить настройки по умолчанию</translation>
    </message>
    <message>
        <source>Remove Rules</source>
        <translation>Удалить правила</translation>
    </message>
    <message>
        <source>Add Rules</source>
        <translation>Добавить правила</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Содержимое:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Маска сети</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>System Console Output</source>
        <translation>Вывод системной консоли</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Записать файл</translation>
    </message>
    <message>
        <source>Routing Config File is saved successfully.</source>
        <translation>Файл конфигурации маршрутизации успешно сохранен.</translation>
    </message>
</context>
<context>
    <name>SetPassword</name>
    <message>
        <source>Set Password</source>
        <translation>Задать пароль</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>Старый пароль</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Подтверждение пароля</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SetSettingsProtection</name>
    <message>
        <source>Settings Protection</source>
        <translation>Защита настроек</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Отключить защиту</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Включить защиту</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Подтверждение пароля</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Настройка главного экрана</translation>
    </message>
    <message>
        <source>Show Global Status</source>
        <translation>Показать общее состояние</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Все устройства</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Unassigned Device</source>
        <translation>Неназначенное устройство</translation>
    </message>
    <message>
        <source>Group List</source>
        <translation>Список групп</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Shown in full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Preload</source>
        <translation>Предзагрузка</translation>
    </message>
    <message>
        <source>Video 1: Product Introduction</source>
        <translation>Видео 1: знакомство с продуктом</translation>
    </message>
    <message>
        <source>Video 2: Setup Guide</source>
        <translation>Видео 2: руководство по настройке</translation>
    </message>
    <message>
        <source>Picture 1: Overview</source>
        <translation>Изображение 1: обзор</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунд</translation>
    </message>
    <message>
        <source>Picture 2: First time using ZeloARC </source>
        <translation>Изображение 2: первое использование ZeloARC </translation>
    </message>
    <message>
        <source>Picture 3: Joining the meeting</source>
        <translation>Изображение 3: подключение к совещанию</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Медиа</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Видеопоток</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Name / URL</source>
        <translation>Имя / URL</translation>
    </message>
    <message>
        <source> Duration </source>
        <translation> Длительность </translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Открыть файлы</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</source>
        <translation>Поддерживаемые форматы файлов (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Couldn&apos;t open index.xml</source>
        <translation>Не удалось открыть index.xml</translation>
    </message>
    <message>
        <source>Copying File</source>
        <translation>Копирование файла</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>File Transfer Progress</source>
        <translation>Ход передачи файлов</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Всего:</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>Успешно:</translation>
    </message>
    <message>
        <source>Fail:</source>
        <translation>Ошибка:</translation>
    </message>
    <message>
        <source>Cancel:</source>
        <translation>Отменено:</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Device Discovery</source>
        <translation>Обнаружение устройств</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Объявление</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>VerInfo</source>
        <translation>VerInfo</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Новая версия</translation>
    </message>
    <message>
        <source>There&apos;s a new version of this app available.</source>
        <translation>Доступна новая версия этого приложения.</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>A newer version of ZeloDesk is available:</source>
        <translation>Доступна новая версия ZeloDesk:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>is downloaded.</source>
        <translation>скачана.</translation>
    </message>
    <message>
        <source>Click on Install to install this new software.</source>
        <translation>Нажмите &quot;Установить&quot;, чтобы установить новую версию программы.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Installation will stop your current ZDK. Do you want to continue?</source>
        <translation>Установка остановит текущий ZDK. Продолжить?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the software upgrade?</source>
        <translation>Прервать обновление программы?</translation>
    </message>
</context>
<context>
    <name>UploadConfigConfirm</name>
    <message>
        <source>Forget Password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Please contact the manufacturer for a password reset file (ZeloPasswordReset.bin).</source>
        <translation>Обратитесь к производителю, чтобы получить файл сброса пароля (ZeloPasswordReset.bin).</translation>
    </message>
    <message>
        <source>Click the Reset button below to upload the ZeloPasswordReset.bin file to reset the password.</source>
        <translation>Нажмите кнопку &quot;Сбросить&quot; ниже, чтобы загрузить файл ZeloPasswordReset.bin и сбросить пароль.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Полномочия</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Диспетчер устройств</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>DB Server data access</source>
        <translation>Доступ к данным сервера БД</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Задать пароль</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Монопольный</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Общий</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToIndependentUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Настроить WiFi</translation>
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
        <translation>Включить точку доступа WiFi</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>Включить маршрутизацию LAN-WiFi-точка доступа</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Подключиться к WiFi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Идентификатор</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Настроить WiFi</translation>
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
        <translation>Режим Miracast</translation>
    </message>
    <message>
        <source>Enable WiFi Hotspot</source>
        <translation>Включить точку доступа WiFi</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>Включить маршрутизацию LAN-WiFi-точка доступа</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Подключиться к WiFi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Идентификатор</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Use Hotspot if connection fails</source>
        <translation>Использовать точку доступа при сбое подключения</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Выключить WiFi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Do you want to exit this program?
</source>
        <translation>Выйти из программы?
</translation>
    </message>
</context>
<context>
    <name>ZpAlertConfigDialog</name>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation>Справа налево</translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation>Слева направо</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>0/512</source>
        <translation>0/512</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ZpAlertUI</name>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Название комнаты</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Some saved announcements could not be read. Saving keeps a copy of the file.</source>
        <translation>Не удалось прочитать некоторые сохраненные объявления. При сохранении будет создана копия файла.</translation>
    </message>
</context>
<context>
    <name>ZpLiveHubDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Начать сеанс</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Остановить сеанс</translation>
    </message>
    <message>
        <source>Master Unit</source>
        <translation>Ведущее устройство</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>Дублирование</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Название комнаты</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>ZpLiveStartSelection</name>
    <message>
        <source>ZP Live Mirroring</source>
        <translation>Дублирование экрана ZP Live</translation>
    </message>
</context>
<context>
    <name>__ModeratorCredentialsUI::_RfidReaderActionsWidget</name>
    <message>
        <source>New RFID Reader</source>
        <translation>Новый RFID-считыватель</translation>
    </message>
</context>
<context>
    <name>__MyTableWidget::_ColumnViewHandler</name>
    <message>
        <source>List View</source>
        <translation>Список</translation>
    </message>
</context>
<context>
    <name>audioconfig</name>
    <message>
        <source>Audio Output</source>
        <translation>Аудиовыход</translation>
    </message>
    <message>
        <source>Auto Detection</source>
        <translation>Автоопределение</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>USB Speaker</source>
        <translation>USB-динамик</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Panel Speaker</source>
        <translation>Динамик панели</translation>
    </message>
    <message>
        <source>Bluetooth Speaker</source>
        <translation>Bluetooth-динамик</translation>
    </message>
    <message>
        <source>Line out</source>
        <translation>Линейный выход</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>Частота дискретизации</translation>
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
        <translation>Таймер сна</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Каждые</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>Включение:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>Выключение:</translation>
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
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Название комнаты</translation>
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
        <translation>ID совещания</translation>
    </message>
    <message>
        <source>OWNCONF</source>
        <translation>OWNCONF</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>Native Mirroring Info</source>
        <translation>Сведения о встроенном дублировании</translation>
    </message>
    <message>
        <source>Signage Info</source>
        <translation>Сведения о вывесках</translation>
    </message>
    <message>
        <source>How-to Present</source>
        <translation>Как показывать</translation>
    </message>
    <message>
        <source>Kickstick Dongle</source>
        <translation>Адаптер Kickstick</translation>
    </message>
    <message>
        <source>ZeloBeam App</source>
        <translation>Приложение ZeloBeam</translation>
    </message>
    <message>
        <source>Using web browser</source>
        <translation>Через веб-браузер</translation>
    </message>
    <message>
        <source>Native mirroring</source>
        <translation>Встроенное дублирование</translation>
    </message>
    <message>
        <source>OWNCONF Info</source>
        <translation>Сведения OWNCONF</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Фоновые изображения</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить все</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Загрузить заново</translation>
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
        <translation>Имя</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>(Recommanded Size: 3840x2160 pixels)</source>
        <translation>(Рекомендуемый размер: 3840x2160 пикселей)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>homescreenconfig::homescreenconfig</name>
    <message>
        <source>Open Files</source>
        <translation>Открыть файлы</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Поддерживаемые форматы файлов (*.png *.jpg *.jpeg *.bmp)</translation>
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
        <translation>Загрузить заново</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>login</name>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Войти как текущий пользователь</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>The user name or the password is wrong</source>
        <translation>Неверное имя пользователя или пароль</translation>
    </message>
    <message>
        <source>The account is locked</source>
        <translation>Учетная запись заблокирована</translation>
    </message>
</context>
</TS>
