<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Kestovan</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Move Kestovan to your Applications folder?</source>
        <translation>Move Kestovan to your Applications folder?</translation>
    </message>
    <message>
        <source>Kestovan works best from the Applications folder. It moves itself there and opens again.</source>
        <translation>Kestovan works best from the Applications folder. It moves itself there and opens again.</translation>
    </message>
    <message>
        <source>Move to Applications</source>
        <translation>Move to Applications</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>Don’t ask again</source>
        <translation>Don’t ask again</translation>
    </message>
    <message>
        <source>Kestovan couldn’t move itself</source>
        <translation>Kestovan couldn’t move itself</translation>
    </message>
    <message>
        <source>Drag Kestovan into the Applications folder, then open it from there.</source>
        <translation>Drag Kestovan into the Applications folder, then open it from there.</translation>
    </message>
    <message>
        <source>Your feedback couldn’t be sent. Please try again.</source>
        <translation>Your feedback couldn’t be sent. Please try again.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t reach the feedback service. Check your connection and try again.</source>
        <translation>Kestovan couldn’t reach the feedback service. Check your connection and try again.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t prepare the mail draft.</source>
        <translation>Kestovan couldn’t prepare the mail draft.</translation>
    </message>
    <message>
        <source>No mail app could open the draft. Set up a mail app and try again.</source>
        <translation>No mail app could open the draft. Set up a mail app and try again.</translation>
    </message>
</context>
</TS>
